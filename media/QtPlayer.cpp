#include "QtPlayer.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>
#include <QVideoWidget>

#include "data/Folder.h"
#include "media/AviInfo.h"

namespace media {

QtPlayer::QtPlayer(const data::Folder& folder, QObject* parent)
    : QObject(parent), folder_(folder) {}

QtPlayer::~QtPlayer() = default;

void QtPlayer::setDeviceType(std::string_view type) {
    deviceType_ = type;
}

void QtPlayer::setFileName(std::string_view name) {
    fileName_ = name;
}

void QtPlayer::setVideoOutput(QVideoWidget* widget) {
    videoOutput_ = widget;
    if (video_)
        video_->setVideoOutput(widget);
}

void QtPlayer::command(std::string_view command) {
    if (command == "Close") {
        close();
    } else if (command == "Open") {
        open();
    } else if (command == "Play") {
        if (sound_ && audio_)
            sound_->play();
        if (videoOpen_)
            video_->play();
    }
}

void QtPlayer::close() {
    if (sound_)
        sound_->stop();
    sound_ = nullptr;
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
        auto& effect = sounds_[path];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
        }
        sound_ = effect.get();
    } else if (deviceType_ == "AVIVideo") {
        length_ = aviFrameCount(folder_.readAt(fileName_, 0, 4096));
        if (!video_) {
            video_ = new QMediaPlayer(this);
            if (videoOutput_)
                video_->setVideoOutput(videoOutput_);
        }
        video_->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
        videoOpen_ = true;
    }
}

}  // namespace media
