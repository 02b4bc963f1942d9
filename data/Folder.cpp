#include "Folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace data {
namespace fs = std::filesystem;

namespace {

bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes `content` to a temporary file beside `target`, flushes it to the disk and renames
// it over `target`.
bool replaceFile(const fs::path& target, std::string_view content) {
    const fs::path temp = fs::path(target).concat(".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

}  // namespace

Folder::Folder(fs::path dir) : dir_(std::move(dir)) {}

std::string Folder::key(std::string_view name) {
    std::string k(name);
    for (char& c : k) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return k;
}

fs::path Folder::resolve(std::string_view name) const {
    const fs::path exact = dir_ / std::string(name);
    std::error_code ec;
    if (fs::exists(exact, ec))
        return exact;
    const std::string wanted = key(name);
    std::optional<std::string> best;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (key(candidate) == wanted && (!best || candidate < *best))
            best = candidate;
    }
    return best ? dir_ / *best : exact;
}

const std::optional<std::string>* Folder::overlay(std::string_view name) const {
    const auto it = overlay_.find(key(name));
    return it == overlay_.end() ? nullptr : &it->second;
}

std::optional<std::string> Folder::read(std::string_view name) const {
    if (const auto* kept = overlay(name))
        return *kept;
    const fs::path path = resolve(name);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // Read to the end rather than trusting the size: some files report none.
    std::string content;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (!ec)
        content.reserve(static_cast<std::size_t>(size));
    char chunk[65536];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
        content.append(chunk, static_cast<std::size_t>(in.gcount()));
    return content;
}

std::string Folder::readAt(std::string_view name, std::uint64_t offset, std::size_t count) const {
    if (const auto* kept = overlay(name)) {
        if (!*kept || offset >= (*kept)->size())
            return {};
        return (*kept)->substr(static_cast<std::size_t>(offset), count);
    }
    std::ifstream in(resolve(name), std::ios::binary);
    if (!in)
        return {};
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in)
        return {};
    std::string out(count, '\0');
    in.read(out.data(), static_cast<std::streamsize>(count));
    out.resize(static_cast<std::size_t>(in.gcount()));
    return out;
}

std::uint64_t Folder::size(std::string_view name) const {
    if (const auto* kept = overlay(name))
        return *kept ? (*kept)->size() : 0;
    std::error_code ec;
    const auto n = fs::file_size(resolve(name), ec);
    return ec ? 0 : n;
}

bool Folder::exists(std::string_view name) const {
    if (const auto* kept = overlay(name))
        return kept->has_value();
    std::error_code ec;
    return fs::exists(resolve(name), ec);
}

void Folder::touch(std::string_view name) {
    if (exists(name))
        return;
    const int fd = ::open(resolve(name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
    } else {
        overlay_[key(name)] = std::string();
    }
}

bool Folder::replace(std::string_view name, std::string_view content) {
    if (replaceFile(resolve(name), content)) {
        overlay_.erase(key(name));
        return true;
    }
    overlay_[key(name)] = std::string(content);
    return false;
}

bool Folder::remove(std::string_view name) {
    const fs::path path = resolve(name);
    std::error_code ec;
    const bool present = fs::exists(path, ec);
    if (!present || ::unlink(path.c_str()) == 0) {
        overlay_.erase(key(name));
        return true;
    }
    overlay_[key(name)] = std::nullopt;
    return false;
}

}  // namespace data
