#include "ui/Form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <functional>

#include "core/Program.h"
#include "data/Cp1251.h"
#include "ui/Announcer.h"
#include "ui/Art.h"
#include "ui/RunningLine.h"
#include "ui/Scaler.h"
#include "ui/Style.h"
#include "ui/TextFit.h"
#include "ui/Widgets.h"
#include "ui/Windows.h"

namespace ui {
namespace {

constexpr int kClientWidth = 529;
constexpr int kClientHeight = 421;
constexpr int kPanelWidth = 353;  // the lifeline panels

QLabel* makePicture(QWidget* parent, const char* name, QRect geometry, const QString& art) {
    QLabel* label = makeLabel(parent, name, geometry, Qt::AlignCenter);
    setArt(label, art);
    return label;
}

template <class Frame = QPixmap>
std::vector<Frame> frames(const QString& name, int count, QSize size) {
    std::vector<Frame> out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(artPixmap(name + QString::number(i), size));
    return out;
}

// A key press as the game reads it: the Windows-1251 code of its character (control keys
// such as Esc, Backspace and Tab give theirs too), and the keys the rules name.
core::KeyStroke keyStroke(const QKeyEvent* event) {
    core::KeyStroke key;
    key.enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    key.control = (event->modifiers() & Qt::ControlModifier) != 0;
    key.letterM = event->key() == Qt::Key_M;
    const QString text = event->text();
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        key.code = 9;  // Shift+Tab gives no text of its own
    } else if (text.size() == 1 && data::fitsCp1251(text.toStdString())) {
        key.code = static_cast<unsigned char>(data::toCp1251(text.toStdString())[0]);
    }
    return key;
}

}  // namespace

Form1::Form1(core::Program& program, Windows& windows)
    : program_(program), model_(program.form1), windows_(windows) {
    setWindowIcon(QIcon(artPixmap("icon", QSize(64, 64))));
    setObjectName("Form1");
    // The title bar scrolls; a screen reader hears the game's name.
    setAccessibleName(QStringLiteral("ВИКТОРИНУС"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The client area is laid out at its own size and shown scaled to whatever size the
    // window has, centred on the same grey.
    auto* frame = new QWidget(this);
    frame->setObjectName("clientFrame");
    fillBackground(frame, core::kLightGrey);
    setCentralWidget(frame);
    auto* area = new QWidget(frame);
    area->setObjectName("client");
    area->setGeometry(0, 0, kClientWidth, kClientHeight);
    fillBackground(area, core::kLightGrey);

    buildMenus();
    buildLadder(area);
    buildQuestionArea(area);
    buildLifelineFrame(area);
    buildBottom(area);
    // The controls Tab reaches, in the order the window is read.
    focusables_ = {text1_,        answers_[0],   answers_[1],   answers_[2], answers_[3],
                   lifelines_[0], lifelines_[1], lifelines_[2], takeMoney_,  exit_};
    // The Tab of a focused control reaches the key handler through the filter.
    text1_->installEventFilter(this);
    setAccessibleDescription(QString::fromStdString(core::Form1::keysDescription()));

    fitter_ = new Fitter(this, frame, area, QSize(kClientWidth, kClientHeight));
    fitter_->keepPlace(&windows.places(), objectName());
    binder_.setScaler(&fitter_->scaler());
    connect(&fitter_->scaler(), &Scaler::rescaled, this, &Form1::rescaled);
    frame->setMinimumSize(kClientWidth / 2, kClientHeight / 2);
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    if (windows.timers()) {
        // The answer clock counts exact seconds on a clock of its own. The presentation's jobs
        // ride on one 50 ms clock: the 150 ms job every third tick, the 333 ms job three times
        // a second (after 7, 7 and 6 ticks), so that what they change reaches the screen
        // together, in one repaint: at rest each repaint costs far more than its drawing.
        startTimer(timer1_, 1000, Qt::PreciseTimer, &Form1::tick1);
        startTimer(timer5_, 50, Qt::PreciseTimer, &Form1::presentationTick);
    }
    sync();
}

void Form1::startTimer(QTimer& timer, int ms, Qt::TimerType type, void (Form1::*tick)()) {
    timer.setTimerType(type);
    connect(&timer, &QTimer::timeout, this, tick);
    timer.start(ms);
}

void Form1::tick1() {
    windows_.handle([this] { model_.Timer1_Tick(); });
}
void Form1::tick2() {
    windows_.handle([this] { model_.Timer2_Tick(); });
}
void Form1::tick5() {
    windows_.handle([this] { model_.Timer5_Tick(); });
}
void Form1::tick7() {
    windows_.handle([this] { model_.Timer7_Tick(); });
}

void Form1::presentationTick() {
    static constexpr int kThirdOfASecond[3] = {7, 7, 6};
    windows_.handle([this] {
        // Each job as its own clock would run it, in the order of their intervals.
        model_.Timer5_Tick();
        if (++ticks7_ == 3) {
            ticks7_ = 0;
            model_.Timer7_Tick();
        }
        if (++ticks2_ == kThirdOfASecond[phase2_]) {
            ticks2_ = 0;
            phase2_ = (phase2_ + 1) % 3;
            model_.Timer2_Tick();
        }
    });
}

void Form1::buildMenus() {
    QMenu* game = menuBar()->addMenu(QStringLiteral("&Игра"));
    newGame_ = game->addAction(QStringLiteral("&Новая"), this,
                               [this] { windows_.handle([this] { model_.mnuGameNew_Click(); }); });
    newGame_->setShortcut(Qt::Key_F2);
    game->addSeparator();
    information_ = game->addAction(QStringLiteral("&Информация"), this, [this] {
        windows_.handle([this] { model_.mnuGameInformation_Click(); });
    });
    information_->setShortcut(Qt::CTRL | Qt::Key_I);
    leaders_ = game->addAction(QStringLiteral("&Таблица лидеров"), this,
                               [this] { windows_.handle([this] { program_.loadForm5(); }); });
    leaders_->setShortcut(Qt::CTRL | Qt::Key_T);
    statistics_ = game->addAction(QStringLiteral("&Статистика"), this,
                                  [this] { windows_.handle([this] { program_.loadForm14(); }); });
    statistics_->setShortcut(Qt::CTRL | Qt::Key_S);
    game->addSeparator();
    // Not a move of the game: it works while a game window holds the input too.
    fullScreen_ = game->addAction(QStringLiteral("Во весь &экран"), this, &Form1::toggleFullScreen);
    fullScreen_->setCheckable(true);
    fullScreen_->setShortcut(Qt::Key_F11);
    fullScreen_->setShortcutContext(Qt::ApplicationShortcut);
    game->addSeparator();
    QAction* quit = game->addAction(QStringLiteral("&Выход"), this, [this] {
        windows_.handle([this] { model_.mnuGameExit_Click(); });
    });
    quit->setShortcut(Qt::CTRL | Qt::Key_Q);

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Настройки"));
    settings_ = options->addAction(QStringLiteral("Н&астройки…"), this, [this] {
        windows_.handle([this] { model_.mnuOptionsOptions_Click(); });
    });
    settings_->setShortcut(Qt::CTRL | Qt::Key_O);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Помощь"));
    struct Item {
        const char* caption;
        QKeySequence keys;
        void (core::Form1::*click)();
    };
    const Item items[] = {
        {"&Как играть", Qt::Key_F1, &core::Form1::mnuHelpHowToPlay_Click},
        {"&Управление", Qt::CTRL | Qt::Key_K, &core::Form1::mnuHelpKeys_Click},
        {nullptr, {}, nullptr},
        {"О&б авторе…", Qt::CTRL | Qt::Key_A, &core::Form1::mnuHelpAuthor_Click},
        {"&О программе…", Qt::CTRL | Qt::Key_P, &core::Form1::mnuHelpAbout_Click},
    };
    for (const Item& i : items) {
        if (!i.caption) {
            help->addSeparator();
            continue;
        }
        QAction* action = help->addAction(QString::fromUtf8(i.caption), this, [this, c = i.click] {
            windows_.handle([this, c] { std::invoke(c, model_); });
        });
        action->setShortcut(i.keys);
        helpActions_.push_back(action);
    }
}

template <class Button, class F>
void Form1::onClick(Button* button, F handler) {
    // The input filter stops the pointer while a game window holds the input; a screen
    // reader's press comes as a click signal and must wait as well.
    windows_.onClick(button, this, [this, handler] {
        if (inputOpen_)
            handler();
    });
}

void Form1::hoverCode(QWidget* widget, core::Hover code) {
    hoverCodes_.insert(widget, code);
    // Every move over the control counts, not only entering it: the pointer may already be
    // there when the window takes input again.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

void Form1::setInputOpen(bool open) {
    inputOpen_ = open;
    menuBar()->setEnabled(open);
    for (QAction* action : menuBar()->actions())
        action->setEnabled(open);
    if (open) {
        qApp->removeEventFilter(this);
    } else {
        qApp->installEventFilter(this);
    }
}

bool Form1::blockedInput(QObject* watched, QEvent* event) const {
    if (inputOpen_)
        return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Enter:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
            break;
        default:
            return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && widget->window() == this;
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (blockedInput(watched, event))
        return true;
    // Tab on a focused control moves the focus, and is a key of the game as well.
    if (event->type() == QEvent::KeyPress && isTabKey(static_cast<QKeyEvent*>(event)) &&
        focusables_.contains(qobject_cast<QWidget*>(watched))) {
        const core::KeyStroke key = keyStroke(static_cast<QKeyEvent*>(event));
        windows_.handle([this, key] { model_.keyDown(key); });
        return false;
    }
    const auto code = hoverCodes_.constFind(watched);
    if (code != hoverCodes_.constEnd() &&
        (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)) {
        windows_.handle([this, c = *code] { model_.pointerOver(c); });
    }
    return QMainWindow::eventFilter(watched, event);
}

bool Form1::event(QEvent* event) {
    // Every key press that no control took belongs to the key handler; Tab also moves the
    // focus into the controls, which take it from the first Tab on.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        altAlone_ = key->key() == Qt::Key_Alt;
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
            openMenu();
            return true;
        }
        keyPressEvent(key);
        if (isTabKey(key)) {
            takeKeyboardFocus();
            focusNextPrevChild(key->key() == Qt::Key_Tab &&
                               !(key->modifiers() & Qt::ShiftModifier));
        }
        return true;
    }
    // Alt pressed and let go alone opens the menu, as F10 does; Alt with a letter is a menu's
    // own key, and Alt+Tab leaves the window.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Alt)
        altAlone_ = false;
    if (event->type() == QEvent::WindowDeactivate)
        altAlone_ = false;
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt && altAlone_) {
            altAlone_ = false;
            openMenu();
            return true;
        }
    }
    return QMainWindow::event(event);
}

bool Form1::isTabKey(const QKeyEvent* event) {
    return (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

void Form1::openMenu() {
    if (!inputOpen_ || menuBar()->actions().isEmpty())
        return;
    menuBar()->setActiveAction(menuBar()->actions().first());
}

void Form1::takeKeyboardFocus() {
    if (keyboardFocus_)
        return;
    // Until the player moves the focus, no control has it and none wears its ring: the window
    // looks as it always did.
    keyboardFocus_ = true;
    for (QWidget* w : focusables_)
        w->setFocusPolicy(Qt::TabFocus);
    for (qsizetype i = 1; i < focusables_.size(); ++i)
        setTabOrder(focusables_[i - 1], focusables_[i]);
}

void Form1::keyPressEvent(QKeyEvent* event) {
    const core::KeyStroke key = keyStroke(event);
    if (key.code < 0 && !key.enter) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    windows_.handle([this, key] { model_.keyDown(key); });
}

void Form1::closeEvent(QCloseEvent* event) {
    bool cancel = true;
    windows_.handle([this, &cancel] { cancel = model_.Form_Unload(); });
    if (cancel) {
        event->ignore();
        return;
    }
    // The window goes; the goodbye window ends the program.
    event->accept();
}

void Form1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!placed_ && screen()) {
        placed_ = true;
        if (!property(kPlaceKept).toBool())
            move(screen()->availableGeometry().center() - rect().center());
        fullScreen_->setChecked(isFullScreen());
    }
}

void Form1::buildLadder(QWidget* area) {
    // The black panel under the ladder lies beneath the ladder's last row.
    auto* shape1 = new ShapeWidget(area);
    shape1->setObjectName("Shape1");
    shape1->setGeometry(0, 296, 132, 89);
    fillBackground(shape1, core::kBlack);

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

    // The money label shows its own background (black, like the panel, by default).
    label44_ = makeLabel(area, "Label44", QRect(0, 305, 132, 20), Qt::AlignCenter);
    binder_.bind(label44_, model_.Label44, ControlKind::Label);
    QLabel* time = makeLabel(area, "Label14", QRect(0, 336, 132, 16), Qt::AlignCenter);
    binder_.bind(time, model_.Label14, ControlKind::TransparentLabel);
    QLabel* date = makeLabel(area, "Label15", QRect(0, 352, 132, 16), Qt::AlignCenter);
    binder_.bind(date, model_.Label15, ControlKind::TransparentLabel);

    auto* bar = new NamedBar(area);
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
        QPushButton* button = makeButton(area, "Command", QRect(places[n - 1], QSize(161, 35)));
        button->setObjectName(QStringLiteral("Command%1").arg(n));
        answers_[n - 1] = button;
        binder_.bind(button, model_.answerButton(n), ControlKind::Button);
        const auto answer = static_cast<std::uint8_t>(n);
        onClick(button, [this, answer] { model_.answerClick(answer); });
        hoverCode(button, core::Hover(n));
        // A click on a letter answers like its button.
        ClickableLabel* letter = makeClickableLabel(
            area, "Label3", QRect(places[n - 1].x() - 20, places[n - 1].y(), 20, 35));
        letter->setObjectName(QStringLiteral("Label3_%1").arg(n - 1));
        // The button beside it says the letter too, and takes the press.
        letter->setReadAsLabel(true);
        letters_[n - 1] = letter;
        binder_.bind(letter, model_.Label3[n - 1], ControlKind::TransparentLabel);
        onClick(letter, [this, answer] { model_.answerClick(answer); });
        hoverCode(letter, core::Hover(n));
    }
}

void Form1::buildLifelineFrame(QWidget* area) {
    auto* frame = new QGroupBox(QStringLiteral("Подсказки"), area);
    frame->setObjectName("Frame1");
    frame->setGeometry(163, 160, 361, 183);

    struct Lifeline {
        const char* name;
        const char* art;
        const core::Control& model;
        void (core::Form1::*click)();
        core::Hover hover;
    };
    const Lifeline lifelines[3] = {
        {"Picture1", "fifty", model_.Picture1, &core::Form1::Picture1_Click, core::Hover::Fifty},
        {"Picture2", "phone", model_.Picture2, &core::Form1::Picture2_Click, core::Hover::Phone},
        {"Picture3", "audience", model_.Picture3, &core::Form1::Picture3_Click,
         core::Hover::Audience},
    };
    for (int i = 0; i < 3; ++i) {
        const Lifeline& l = lifelines[i];
        ClickableLabel* picture =
            makeClickableLabel(frame, l.name, QRect(8 + 120 * i, 16, 100, 27));
        setArt(picture, l.art);
        picture->setFrameShape(QFrame::Panel);
        picture->setFrameShadow(QFrame::Raised);
        binder_.bind(picture, l.model, ControlKind::Picture);
        lifelines_[i] = picture;
        onClick(picture, [this, click = l.click] { std::invoke(click, model_); });
        hoverCode(picture, l.hover);
        picture->setCursor(Qt::PointingHandCursor);
    }

    auto* shape2 = new ShapeWidget(frame, 12);
    shape2->setObjectName("Shape2");
    shape2->setGeometry(8, 56, 217, 121);
    binder_.bind(shape2, model_.Shape2, ControlKind::Image);
    // Its rounded corners show the frame behind them.
    setFillColor(shape2, model_.Shape2.back);
    conversation_ = makeLabel(frame, "Conversation", QRect(16, 64, 201, 105), Qt::AlignCenter);
    conversation_->setWordWrap(true);
    binder_.bind(conversation_, model_.Conversation, ControlKind::TransparentLabel);

    host_ = makePicture(frame, "Image8", QRect(232, 53, 124, 124), "host0");
    // Opaque on the very shade the frame lays over the grey there, so that a new picture
    // repaints the picture alone, not the frame around it.
    QImage under(1, 1, QImage::Format_RGB32);
    under.fill(toQColor(core::kLightGrey));
    frame->render(&under, QPoint(), QRegion(host_->geometry().center().x(), host_->y(), 1, 1),
                  QWidget::RenderFlags());
    QPalette palette = host_->palette();
    palette.setColor(QPalette::Window, under.pixelColor(0, 0));
    host_->setPalette(palette);
    host_->setAutoFillBackground(true);
    hostFrames_ = ArtFrames(host_, {"host0", "host1"});
    binder_.bind(host_, model_.Image8, ControlKind::Image);

    // A panel shown at its place (left 30) is drawn from the bubble's left edge, so that it
    // covers the whole bubble; its right part runs under the frame's edge.
    const QPoint panelShift(shape2->x() - 30, 0);
    for (int i = 0; i < 2; ++i) {
        auto* panel = new QFrame(frame);
        panel->setObjectName(QStringLiteral("Picture4_%1").arg(i));
        panel->setGeometry(model_.Picture4[i].left + panelShift.x(), model_.Picture4[i].top,
                           kPanelWidth, 129);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        binder_.bind(panel, model_.Picture4[i], ControlKind::Picture, /*movable=*/true, panelShift);
        panels4_[i] = panel;
    }
    buildReplyPanel(panels4_[0]);
    buildAudiencePanel(panels4_[1]);
}

void Form1::buildReplyPanel(QWidget* panel) {
    // The first line runs across the panel; the second wraps beside the friend's picture.
    QLabel* first = makeLabel(panel, "Label4", QRect(6, 6, kPanelWidth - 12, 32), Qt::AlignCenter);
    binder_.bind(first, model_.Label4, ControlKind::Label);
    QLabel* second = makeLabel(panel, "Label6", QRect(6, 42, 245, 81), Qt::AlignCenter);
    second->setWordWrap(true);
    binder_.bind(second, model_.Label6, ControlKind::Label);
    replyLines_ = {first, second};
    makePicture(panel, "Image9", QRect(257, 42, 90, 81), "friend");
}

void Form1::buildAudiencePanel(QWidget* panel) {
    for (int v = 0; v < 4; ++v) {
        const int top = 8 + v * 29;
        QLabel* label = makeLabel(panel, "Label", QRect(6, top, 76, 24));
        label->setObjectName(QStringLiteral("Label%1").arg(7 + v));
        binder_.bind(label, model_.audienceLabels[v], ControlKind::TransparentLabel);
        audienceLabels_[v] = label;
        auto* bar = new NamedBar(panel);
        bar->setObjectName(QStringLiteral("ProgressBar%1").arg(2 + v));
        bar->setGeometry(84, top + 2, 160, 20);
        bar->setTextVisible(false);
        binder_.bind(bar, model_.audienceBars[v], ControlKind::ProgressBar);
        audienceBars_[v] = bar;
    }
    makePicture(panel, "Image10", QRect(252, 10, 95, 110), "crowd");
}

void Form1::buildBottom(QWidget* area) {
    // Their pictures move several times a second: each face is drawn once (AnimatedButton).
    for (QPushButton** b : {&takeMoney_, &exit_}) {
        const bool money = b == &takeMoney_;
        *b = new AnimatedButton(area);
        (*b)->setObjectName(money ? "Command6" : "Command5");
        (*b)->setGeometry(money ? QRect(135, 345, 193, 30) : QRect(331, 345, 193, 30));
        (*b)->setFocusPolicy(Qt::NoFocus);
    }
    makeButtonFrames(1);
    for (QPushButton* b : {takeMoney_, exit_}) {
        b->setIconSize(QSize(189, 26));
        b->setFlat(false);
    }
    binder_.bind(takeMoney_, model_.Command6, ControlKind::PictureButton);
    binder_.bind(exit_, model_.Command5, ControlKind::PictureButton);
    onClick(takeMoney_, [this] { model_.Command6_Click(); });
    onClick(exit_, [this] { model_.Command5_Click(); });
    hoverCode(takeMoney_, core::Hover::TakeMoney);
    hoverCode(exit_, core::Hover::Exit);

    runningLine_ = new RunningLine(area, model_.Picture5, model_.Picture6,
                                   {&model_.Label11, &model_.Label12, &model_.Label13});
    runningLine_->setObjectName("Picture5");
    runningLine_->setGeometry(0, 376, kClientWidth, 25);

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

void Form1::makeButtonFrames(double scale) {
    const QSize size(qRound(193 * scale), qRound(30 * scale));
    exitFrames_ = frames<QIcon>("exit", 5, size);
    moneyFrames_ = frames<QIcon>("money", 11, size);
    exitShown_ = moneyShown_ = -1;
}

void Form1::rescaled(double scale) {
    // The buttons' pictures are drawn again at the size shown (the host's frames redraw
    // themselves).
    makeButtonFrames(scale);
    binder_.reapply();
    sync();
}

void Form1::toggleFullScreen() {
    if (isFullScreen()) {
        showNormal();
    } else {
        showFullScreen();
    }
    fullScreen_->setChecked(isFullScreen());
}

void Form1::sync() {
    // A control about to be hidden or disabled lets go of the focus; Qt would give it to the
    // next control, which a screen reader would then read out over the news of the event.
    if (QWidget* focused = focusWidget(); focused && binder_.leaves(focused))
        focused->clearFocus();
    binder_.sync();
    runningLine_->sync();
    // The animated pictures show the frame their model names.
    auto showFrame = [](const auto& set, int frame, int& shown, auto&& apply) {
        if (frame == shown || frame < 0 || frame >= static_cast<int>(set.size()))
            return;
        shown = frame;
        apply(set[static_cast<std::size_t>(frame)]);
    };
    showFrame(exitFrames_, model_.Command5.value, exitShown_,
              [this](const QIcon& icon) { exit_->setIcon(icon); });
    showFrame(moneyFrames_, model_.Command6.value, moneyShown_,
              [this](const QIcon& icon) { takeMoney_->setIcon(icon); });
    hostFrames_.show(model_.Image8.value);
    syncWindowTitle(this, model_.Caption);
    if (inputOpen_ != model_.Enabled)
        setInputOpen(model_.Enabled);
    const Qt::CursorShape shape =
        model_.MousePointer == core::Cursor::Hourglass ? Qt::WaitCursor : Qt::ArrowCursor;
    if (cursor().shape() != shape)
        setCursor(shape);
    // Shown once the splash hands over; hidden only by closing.
    if (model_.Visible && !shown_) {
        shown_ = true;
        show();
    }
    // Closing asks first (a modal box): that happens once the event that asked is over.
    if (model_.closeRequested) {
        model_.closeRequested = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

}  // namespace ui
