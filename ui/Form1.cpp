#include "Form1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

#include "core/Program.h"
#include "ui/Art.h"
#include "ui/Widgets.h"

namespace ui {
namespace {

constexpr int kClientWidth = 529;
constexpr int kClientHeight = 421;

QLabel* makeLabel(QWidget* parent, const char* name, QRect geometry,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(align);
    return label;
}

QLabel* makePicture(QWidget* parent, const char* name, QRect geometry, const QString& art) {
    QLabel* label = makeLabel(parent, name, geometry, Qt::AlignCenter);
    label->setPixmap(artPixmap(art, geometry.size()));
    return label;
}

}  // namespace

Form1::Form1(core::Program& program, Windows& windows)
    : program_(program), model_(program.form1), windows_(windows) {
    setObjectName("Form1");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    auto* area = new QWidget(this);
    area->setObjectName("client");
    area->setFixedSize(kClientWidth, kClientHeight);
    QPalette face = area->palette();
    face.setColor(QPalette::Window, toQColor(core::kLightGrey));
    area->setPalette(face);
    area->setAutoFillBackground(true);
    setCentralWidget(area);

    buildLadder(area);
    buildQuestionArea(area);
    buildLifelineFrame(area);
    buildBottom(area);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    sync();
}

void Form1::buildLadder(QWidget* area) {
    // The black panel under the ladder lies beneath the ladder's last row.
    auto* shape1 = new ShapeWidget(area);
    shape1->setObjectName("Shape1");
    shape1->setGeometry(0, 296, 132, 89);
    QPalette black = shape1->palette();
    black.setColor(QPalette::Window, Qt::black);
    shape1->setPalette(black);

    for (int i = 0; i < 15; ++i) {
        const int top = model_.Label1[i].top;
        QLabel* amount =
            makeLabel(area, "Label1", QRect(30, top, 102, 20), Qt::AlignRight | Qt::AlignVCenter);
        amount->setObjectName(QStringLiteral("Label1_%1").arg(i));
        amount->setContentsMargins(0, 0, 6, 0);
        binder_.bind(amount, model_.Label1[i], ControlKind::Label);
        QLabel* number = makeLabel(area, "Label2", QRect(0, top, 30, 20), Qt::AlignCenter);
        number->setObjectName(QStringLiteral("Label2_%1").arg(i));
        binder_.bind(number, model_.Label2[i], ControlKind::Label);
    }
    for (int i = 0; i < 15; ++i) {
        QLabel* mark = makePicture(area, "Image2", QRect(31, model_.Image2[i].top, 20, 20), "mark");
        mark->setObjectName(QStringLiteral("Image2_%1").arg(i));
        binder_.bind(mark, model_.Image2[i], ControlKind::Image);
    }
    QLabel* marker = makePicture(area, "Image1", QRect(31, model_.Image1.top, 20, 20), "marker");
    binder_.bind(marker, model_.Image1, ControlKind::Image, /*movable=*/true);

    label44_ = makeLabel(area, "Label44", QRect(0, 305, 132, 20), Qt::AlignCenter);
    binder_.bind(label44_, model_.Label44, ControlKind::TransparentLabel);
    QLabel* time = makeLabel(area, "Label14", QRect(0, 336, 132, 16), Qt::AlignCenter);
    binder_.bind(time, model_.Label14, ControlKind::TransparentLabel);
    QLabel* date = makeLabel(area, "Label15", QRect(0, 352, 132, 16), Qt::AlignCenter);
    binder_.bind(date, model_.Label15, ControlKind::TransparentLabel);

    auto* bar = new QProgressBar(area);
    bar->setObjectName("ProgressBar1");
    bar->setGeometry(133, 0, 28, 321);
    bar->setOrientation(Qt::Vertical);
    bar->setRange(0, 60);
    bar->setTextVisible(false);
    binder_.bind(bar, model_.ProgressBar1, ControlKind::ProgressBar);
    QLabel* seconds = makeLabel(area, "lblTime", QRect(133, 325, 28, 17), Qt::AlignCenter);
    seconds->setFrameShape(QFrame::Box);
    binder_.bind(seconds, model_.lblTime, ControlKind::Label);
}

void Form1::buildQuestionArea(QWidget* area) {
    text1_ = new QTextEdit(area);
    text1_->setObjectName("Text1");
    text1_->setGeometry(160, 3, 369, 84);
    text1_->setReadOnly(true);
    text1_->setFocusPolicy(Qt::NoFocus);
    text1_->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    binder_.bind(text1_, model_.Text1, ControlKind::TextBox);

    const QPoint places[4] = {{180, 90}, {365, 90}, {180, 125}, {365, 125}};
    for (int n = 1; n <= 4; ++n) {
        auto* button = new QPushButton(area);
        button->setObjectName(QStringLiteral("Command%1").arg(n));
        button->setGeometry(QRect(places[n - 1], QSize(161, 35)));
        button->setFocusPolicy(Qt::NoFocus);
        answers_[n - 1] = button;
        binder_.bind(button, model_.answerButton(n), ControlKind::Button);
        QLabel* letter =
            makeLabel(area, "Label3", QRect(places[n - 1].x() - 20, places[n - 1].y(), 20, 35),
                      Qt::AlignCenter);
        letter->setObjectName(QStringLiteral("Label3_%1").arg(n - 1));
        letters_[n - 1] = letter;
        binder_.bind(letter, model_.Label3[n - 1], ControlKind::TransparentLabel);
    }
}

void Form1::buildLifelineFrame(QWidget* area) {
    auto* frame = new QGroupBox(QStringLiteral("Подсказки"), area);
    frame->setObjectName("Frame1");
    frame->setGeometry(163, 160, 361, 183);

    const char* names[3] = {"Picture1", "Picture2", "Picture3"};
    const char* art[3] = {"fifty", "phone", "audience"};
    const core::Control* models[3] = {&model_.Picture1, &model_.Picture2, &model_.Picture3};
    for (int i = 0; i < 3; ++i) {
        QLabel* picture = makePicture(frame, names[i], QRect(8 + 120 * i, 16, 100, 27), art[i]);
        picture->setFrameShape(QFrame::Panel);
        picture->setFrameShadow(QFrame::Raised);
        binder_.bind(picture, *models[i], ControlKind::Picture);
    }

    auto* shape2 = new ShapeWidget(frame, 12);
    shape2->setObjectName("Shape2");
    shape2->setGeometry(8, 56, 217, 121);
    binder_.bind(shape2, model_.Shape2, ControlKind::Image);
    QPalette tip = shape2->palette();
    tip.setColor(QPalette::Window, toQColor(model_.Shape2.back));
    shape2->setPalette(tip);
    QLabel* conversation =
        makeLabel(frame, "Conversation", QRect(16, 64, 201, 105), Qt::AlignCenter);
    conversation->setWordWrap(true);
    binder_.bind(conversation, model_.Conversation, ControlKind::TransparentLabel);

    QLabel* host = makePicture(frame, "Image8", QRect(232, 53, 124, 124), "host0");
    host->setScaledContents(true);
    binder_.bind(host, model_.Image8, ControlKind::Image);

    for (int i = 0; i < 2; ++i) {
        auto* panel = new QFrame(frame);
        panel->setObjectName(QStringLiteral("Picture4_%1").arg(i));
        panel->setGeometry(model_.Picture4[i].left, model_.Picture4[i].top, 353, 129);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        binder_.bind(panel, model_.Picture4[i], ControlKind::Picture, /*movable=*/true);
    }
}

void Form1::buildBottom(QWidget* area) {
    auto* take = new QPushButton(area);
    take->setObjectName("Command6");
    take->setGeometry(135, 345, 193, 30);
    take->setFocusPolicy(Qt::NoFocus);
    binder_.bind(take, model_.Command6, ControlKind::Button);
    auto* exit = new QPushButton(area);
    exit->setObjectName("Command5");
    exit->setGeometry(331, 345, 193, 30);
    exit->setFocusPolicy(Qt::NoFocus);
    binder_.bind(exit, model_.Command5, ControlKind::Button);

    QLabel* strip = makeLabel(area, "Picture5", QRect(0, 376, kClientWidth, 25));
    strip->setFrameShape(QFrame::Panel);
    strip->setFrameShadow(QFrame::Sunken);
    binder_.bind(strip, model_.Picture5, ControlKind::Picture);

    const int widths[4] = {229, 100, 100, 100};
    int left = 0;
    for (int p = 0; p < 4; ++p) {
        QLabel* panel = makeLabel(area, "StatusBar1", QRect(left, 401, widths[p], 20));
        panel->setObjectName(QStringLiteral("StatusBar1_%1").arg(p + 1));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setContentsMargins(3, 0, 3, 0);
        panels_[p] = panel;
        binder_.bind(panel, model_.StatusBar1[p], ControlKind::TransparentLabel);
        left += widths[p];
    }
}

void Form1::sync() {
    binder_.sync();
    const QString caption = QString::fromStdString(model_.Caption);
    if (windowTitle() != caption)
        setWindowTitle(caption);
    if (isEnabled() != model_.Enabled)
        setEnabled(model_.Enabled);
    const Qt::CursorShape shape =
        model_.MousePointer == core::Cursor::Hourglass ? Qt::WaitCursor : Qt::ArrowCursor;
    if (cursor().shape() != shape)
        setCursor(shape);
}

}  // namespace ui
