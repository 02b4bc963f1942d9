#pragma once

#include <QImage>
#include <QWidget>

namespace media {

// A surface the shared player draws video frames on: the frame fills the strip, and with no
// frame the strip shows its background.
class VideoStrip final : public QWidget {
  public:
    explicit VideoStrip(QWidget* parent = nullptr);
    void setFrame(QImage frame);
    const QImage& frame() const { return frame_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage frame_;
};

}  // namespace media
