#include "SettingsRecord.h"

#include <algorithm>

#include "Bytes.h"
#include "Cp1251.h"

namespace data {
namespace {

// Bytes the fixed-size fields take besides the three texts.
constexpr std::size_t kFixedBytes = 50;

}  // namespace

std::string encodeSettings(const IniRec& r) {
    std::string dop = toCp1251(r.DopTekst);
    std::string red = toCp1251(r.Redaktor);
    std::string font = toCp1251(r.NameShrifta);
    // Keep the record whole: the extra text of the running line gives way first.
    std::size_t room = kSettingsRecordSize - kFixedBytes;
    font.resize(std::min(font.size(), room));
    room -= font.size();
    red.resize(std::min(red.size(), room));
    room -= red.size();
    dop.resize(std::min(dop.size(), room));

    ByteWriter w;
    w.text(dop);
    w.i16(r.Sdvig);
    w.i32(r.FonStroki);
    w.i32(r.CvetStroki);
    w.text(red);
    w.i32(r.CvetVoprosa);
    w.i32(r.FonVoprosa);
    w.i32(r.CvetDeneg);
    w.i32(r.FonDeneg);
    w.u8(r.RazmerShrifta);
    w.u8(r.Zhirniy);
    w.u8(r.Kursiv);
    w.text(font);
    w.i32(r.CvetKnopki);
    w.i32(r.CvetSummy);
    w.i32(r.CvetNesgorSummy);
    w.i16(r.Zriteli);
    w.u8(r.Zvuk);
    std::string out = w.take();
    out.resize(kSettingsRecordSize, '\0');
    return out;
}

std::optional<IniRec> decodeSettings(std::string_view file) {
    ByteReader in(file.substr(0, kSettingsRecordSize));
    IniRec r;
    r.DopTekst = toUtf8(in.text());
    r.Sdvig = in.i16();
    r.FonStroki = in.i32();
    r.CvetStroki = in.i32();
    r.Redaktor = toUtf8(in.text());
    r.CvetVoprosa = in.i32();
    r.FonVoprosa = in.i32();
    r.CvetDeneg = in.i32();
    r.FonDeneg = in.i32();
    r.RazmerShrifta = in.u8();
    r.Zhirniy = in.u8();
    r.Kursiv = in.u8();
    r.NameShrifta = toUtf8(in.text());
    r.CvetKnopki = in.i32();
    r.CvetSummy = in.i32();
    r.CvetNesgorSummy = in.i32();
    r.Zriteli = in.i16();
    r.Zvuk = in.u8();
    if (in.overrun())
        return std::nullopt;
    return r;
}

}  // namespace data
