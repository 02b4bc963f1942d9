#include "QtPlayer.h"

#include <QAudioSink>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>
#include <algorithm>

#include "data/Folder.h"
#include "data/Wave.h"
#include "media/AviInfo.h"

namespace media {
namespace {

constexpr int kRate = 44100;
constexpr int kBytesPerFrame = 4;  // 16-bit stereo
// What the stream holds ahead: enough to ride out a busy moment of the game, short enough
// that a new sound follows its key press at once.
constexpr int kBufferMs = 80;
constexpr int kFeedMs = 15;
// After this long with nothing to play the stream pauses, so an idle game wakes nobody; it
// goes on at the next sound.
constexpr int kIdleMs = 3000;

}  // namespace

QtPlayer::QtPlayer(const data::Folder& folder, QObject* parent) : QObject(parent), folder_(folder) {
    feedTimer_.setTimerType(Qt::PreciseTimer);
    connect(&feedTimer_, &QTimer::timeout, this, &QtPlayer::feed);
    // Opened now, the stream is running by the time the first sound comes.
    ensureStream();
}

QtPlayer::~QtPlayer() {
    feedTimer_.stop();
    if (sink_)
        sink_->stop();
}

void QtPlayer::setDeviceType(std::string_view type) {
    deviceType_ = type;
}

void QtPlayer::setFileName(std::string_view name) {
    fileName_ = name;
}

void QtPlayer::setDisplay(std::string_view surface) {
    display_ = surface;
}

void QtPlayer::addDisplay(const std::string& surface, QVideoWidget* widget) {
    displays_[surface] = widget;
}

void QtPlayer::removeDisplay(const std::string& surface) {
    const auto found = displays_.find(surface);
    if (found == displays_.end())
        return;
    if (videoOutput_ == found->second) {
        if (video_) {
            video_->stop();
            video_->setVideoOutput(static_cast<QVideoWidget*>(nullptr));
        }
        videoOutput_ = nullptr;
        videoOpen_ = false;
    }
    displays_.erase(found);
}

void QtPlayer::command(std::string_view command) {
    if (command == "Close") {
        close();
    } else if (command == "Open") {
        open();
    } else if (command == "Play") {
        play();
    }
}

bool QtPlayer::ensureStream() {
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return false;
    if (sink_ && streamDevice_ == output && sink_->error() == QAudio::NoError)
        return true;
    if (sink_) {
        feedTimer_.stop();
        sink_->stop();
        sink_.reset();
        stream_ = nullptr;
        suspended_ = false;
    }
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!output.isFormatSupported(format))
        format.setSampleRate(output.preferredFormat().sampleRate());
    sink_ = std::make_unique<QAudioSink>(output, format);
    sink_->setBufferSize(format.sampleRate() * kBytesPerFrame * kBufferMs / 1000);
    stream_ = sink_->start();
    if (!stream_) {
        sink_.reset();
        return false;
    }
    streamDevice_ = output;
    streamRate_ = format.sampleRate();
    feed();
    feedTimer_.start(kFeedMs);
    return true;
}

void QtPlayer::feed() {
    if (!stream_)
        return;
    const qsizetype free = sink_->bytesFree() / kBytesPerFrame * kBytesPerFrame;
    if (free <= 0)
        return;
    QByteArray out(free, '\0');  // silence after the sound
    if (playing_ && playedSamples_ < playing_->size()) {
        const std::size_t n =
            std::min(playing_->size() - playedSamples_, static_cast<std::size_t>(free) / 2);
        std::copy_n(reinterpret_cast<const char*>(playing_->data() + playedSamples_), n * 2,
                    out.data());
        playedSamples_ += n;
        silentMs_ = 0;
    } else if ((silentMs_ += kFeedMs) >= kIdleMs) {
        feedTimer_.stop();
        sink_->suspend();
        suspended_ = true;
    }
    stream_->write(out);
}

const std::vector<std::int16_t>& QtPlayer::samplesOf(const std::string& path) {
    Sound& sound = sounds_[path];
    const auto size = static_cast<std::uint64_t>(QFileInfo(QString::fromStdString(path)).size());
    if (sound.rate != streamRate_ || sound.fileSize != size) {
        sound.fileSize = size;
        sound.rate = streamRate_;
        sound.pcm.clear();
        QFile file(QString::fromStdString(path));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.read(64 << 20);  // no sound of the game comes near it
            if (auto wave = data::decodeWave(
                    std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
                sound.pcm = data::toStereo16(*wave, streamRate_);
        }
    }
    return sound.pcm;
}

void QtPlayer::close() {
    playing_ = nullptr;  // the stream goes on with silence: the sound is cut off
    playedSamples_ = 0;
    soundPath_.clear();
    if (video_)
        video_->stop();
    videoOpen_ = false;
    length_ = 0;
}

void QtPlayer::open() {
    close();
    const std::string path = folder_.resolve(fileName_).string();
    if (fileName_.empty() || !QFile::exists(QString::fromStdString(path)))
        return;  // silence
    if (deviceType_ == "WaveAudio") {
        soundPath_ = path;
    } else if (deviceType_ == "AVIVideo") {
        length_ = aviFrameCount(folder_.readAt(fileName_, 0, 4096));
        if (!video_)
            video_ = new QMediaPlayer(this);
        const auto display = displays_.find(display_);
        QVideoWidget* output = display == displays_.end() ? nullptr : display->second;
        if (output != videoOutput_) {
            videoOutput_ = output;
            video_->setVideoOutput(output);
        }
        video_->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
        videoOpen_ = true;
    }
}

void QtPlayer::play() {
    if (videoOpen_)
        video_->play();
    if (soundPath_.empty() || !ensureStream())
        return;
    playing_ = &samplesOf(soundPath_);
    playedSamples_ = 0;
    silentMs_ = 0;
    if (suspended_) {
        sink_->resume();
        suspended_ = false;
        feedTimer_.start(kFeedMs);
    }
    feed();
}

}  // namespace media
