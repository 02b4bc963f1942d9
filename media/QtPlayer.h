#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <string>

#include "core/Player.h"

class QMediaDevices;
class QSoundEffect;
class QMediaPlayer;
class QVideoWidget;

namespace data {
class Folder;
}

namespace media {

// The shared player on Qt Multimedia. Sounds play through QSoundEffect, which stays silent
// and well-behaved on machines without an audio device; video plays through a QMediaPlayer
// with no audio output attached (attaching one crashes the FFmpeg backend without a device).
class QtPlayer final : public QObject, public core::Player {
  public:
    explicit QtPlayer(const data::Folder& folder, QObject* parent = nullptr);
    ~QtPlayer() override;

    void setDeviceType(std::string_view type) override;
    void setFileName(std::string_view name) override;
    void command(std::string_view command) override;
    long length() const override { return length_; }

    // Where video is drawn.
    void setVideoOutput(QVideoWidget* widget);

    // The sound open now, if any (for tests).
    QSoundEffect* openSound() const { return sound_; }

  private:
    void open();
    void close();

    const data::Folder& folder_;
    std::string deviceType_;
    std::string fileName_;
    // One effect per file, kept so that a sound played again starts at once.
    std::map<std::string, std::unique_ptr<QSoundEffect>> sounds_;
    QSoundEffect* sound_ = nullptr;
    QMediaPlayer* video_ = nullptr;
    QVideoWidget* videoOutput_ = nullptr;
    bool videoOpen_ = false;
    long length_ = 0;
    // Sounds are silent without an audio output (the sound system would complain at every
    // one); the list is watched, so a device plugged in later is used.
    QMediaDevices* devices_ = nullptr;
    bool audio_ = false;
};

}  // namespace media
