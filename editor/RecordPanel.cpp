#include "editor/RecordPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>

#include "data/Cp1251.h"

namespace editor {
namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Undo and redo belong to the whole base, so the text fields leave those keys to the window.
class LeaveUndoToWindow : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The text of the question box as stored: paragraphs joined by line breaks, no-break spaces
// kept (plain text would turn them into spaces).
std::string questionText(const QPlainTextEdit* box) {
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text.toStdString();
}

QComboBox* letterBox(QWidget* parent, const QString& name) {
    auto* box = new QComboBox(parent);
    for (int n = 1; n <= 4; ++n)
        box->addItem(qs(letterOf(n)));
    box->setPlaceholderText(QStringLiteral("—"));
    box->setAccessibleName(name);
    box->setObjectName(name);
    return box;
}

void choose(QComboBox* box, int n) {
    box->setCurrentIndex(n >= 1 && n <= 4 ? n - 1 : -1);
}

// Text fields and labels of fields that break a rule are drawn in red.
void tint(QWidget* w, bool bad, QPalette::ColorRole role, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(role, bad ? color : QApplication::palette(w).color(role));
    w->setPalette(p);
}

void tintField(QWidget* w, bool bad) {
    tint(w, bad, QPalette::Base, QColor(0xFF, 0xE4, 0xE1));
}

void tintLabel(QWidget* w, bool bad) {
    tint(w, bad, QPalette::WindowText, QColor(0xB0, 0x00, 0x00));
}

}  // namespace

RecordPanel::RecordPanel(QWidget* parent) : QWidget(parent) {
    build();
    showRecord(kind_, nullptr, 0, 0);
}

void RecordPanel::build() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    box_ = new QGroupBox(this);
    outer->addWidget(box_);
    auto* grid = new QGridLayout(box_);

    questionLabel_ = new QLabel(QStringLiteral("&Вопрос:"), box_);
    question_ = new QPlainTextEdit(box_);
    question_->setObjectName("question");
    question_->setAccessibleName(QStringLiteral("Текст вопроса"));
    question_->setTabChangesFocus(true);
    question_->setUndoRedoEnabled(false);
    question_->setFixedHeight(question_->fontMetrics().lineSpacing() * 4 + 12);
    question_->setToolTip(QStringLiteral("Enter начинает новую строку вопроса на экране игры"));
    questionLabel_->setBuddy(question_);
    grid->addWidget(questionLabel_, 0, 0, Qt::AlignTop);
    grid->addWidget(question_, 0, 1);

    auto* guard = new LeaveUndoToWindow(this);
    question_->installEventFilter(guard);
    connect(question_, &QPlainTextEdit::textChanged, this, [this] { changed(1); });

    for (int i = 0; i < 4; ++i) {
        variantLabels_[i] = new QLabel(box_);
        variants_[i] = new QLineEdit(box_);
        variants_[i]->setObjectName(QStringLiteral("variant") + qs(letterOf(i + 1)));
        variants_[i]->installEventFilter(guard);
        variantLabels_[i]->setBuddy(variants_[i]);
        grid->addWidget(variantLabels_[i], i + 1, 0);
        grid->addWidget(variants_[i], i + 1, 1);
        connect(variants_[i], &QLineEdit::textChanged, this, [this, i] { changed(2 + i); });
    }

    // Main bases: the right variant and the two wrong ones fifty-fifty removes.
    mainRow_ = new QWidget(box_);
    auto* mainLine = new QHBoxLayout(mainRow_);
    mainLine->setContentsMargins(0, 0, 0, 0);
    rightLabel_ = new QLabel(QStringLiteral("Ве&рный ответ:"), mainRow_);
    right_ = letterBox(mainRow_, QStringLiteral("Верный ответ"));
    rightLabel_->setBuddy(right_);
    fiftyLabel_ = new QLabel(QStringLiteral("50:50 &убирает:"), mainRow_);
    fifty_[0] = letterBox(mainRow_, QStringLiteral("Первый вариант, который убирает 50:50"));
    fifty_[1] = letterBox(mainRow_, QStringLiteral("Второй вариант, который убирает 50:50"));
    fiftyLabel_->setBuddy(fifty_[0]);
    mainLine->addWidget(rightLabel_);
    mainLine->addWidget(right_);
    mainLine->addSpacing(24);
    mainLine->addWidget(fiftyLabel_);
    mainLine->addWidget(fifty_[0]);
    mainLine->addWidget(new QLabel(QStringLiteral("и"), mainRow_));
    mainLine->addWidget(fifty_[1]);
    mainLine->addStretch();
    grid->addWidget(mainRow_, 5, 0, 1, 2);
    connect(right_, &QComboBox::activated, this, [this](int index) {
        shown_.right = static_cast<std::uint8_t>(index + 1);
        changed(0);
    });
    for (int k = 0; k < 2; ++k) {
        connect(fifty_[k], &QComboBox::activated, this, [this, k](int index) {
            (k == 0 ? shown_.fifty1 : shown_.fifty2) = qsource::digitOfVariant(index + 1);
            changed(0);
        });
    }

    // The order base: which item comes at each place, first to last.
    orderRow_ = new QWidget(box_);
    auto* orderGrid = new QGridLayout(orderRow_);
    orderGrid->setContentsMargins(0, 0, 0, 0);
    orderLabel_ = new QLabel(QStringLiteral("Поряд&ок:"), orderRow_);
    orderGrid->addWidget(orderLabel_, 0, 0);
    auto* placesLine = new QHBoxLayout;
    static const char* const kPlaceNames[] = {"первым", "вторым", "третьим", "четвёртым"};
    for (int p = 0; p < 4; ++p) {
        places_[p] = letterBox(orderRow_, QStringLiteral("Элемент, который идёт ") +
                                              QString::fromUtf8(kPlaceNames[p]));
        places_[p]->setObjectName(QStringLiteral("place") + QString::number(p + 1));
        placesLine->addWidget(new QLabel(QString::number(p + 1) + ".", orderRow_));
        placesLine->addWidget(places_[p]);
        placesLine->addSpacing(8);
        connect(places_[p], &QComboBox::activated, this, [this, p](int index) {
            shown_ = withOrderPlace(shown_, p + 1, index + 1);
            changed(0);
        });
    }
    placesLine->addStretch();
    orderLabel_->setBuddy(places_[0]);
    orderGrid->addLayout(placesLine, 0, 1);
    orderResult_ = new QLabel(orderRow_);
    orderResult_->setWordWrap(true);
    orderResult_->setAccessibleName(QStringLiteral("Порядок словами"));
    orderGrid->addWidget(orderResult_, 1, 1);
    orderGrid->setColumnStretch(1, 1);
    grid->addWidget(orderRow_, 6, 0, 1, 2);

    bytes_ = new QLabel(box_);
    bytes_->setObjectName("bytes");
    bytes_->setAccessibleName(QStringLiteral("Объём записи"));
    grid->addWidget(bytes_, 7, 0, 1, 2);
    findings_ = new QLabel(box_);
    findings_->setObjectName("findings");
    findings_->setAccessibleName(QStringLiteral("Ошибки записи"));
    findings_->setWordWrap(true);
    findings_->setTextFormat(Qt::RichText);
    findings_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    findings_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(findings_, 8, 0, 1, 2);
    grid->setRowStretch(9, 1);
    grid->setColumnStretch(1, 1);

    // The keys of the window, where the eye rests below the record.
    auto* keys = new QLabel(
        QStringLiteral("<span style='color:#5a5a5a'>Ctrl+S — сохранить базу; Ctrl+Z, Ctrl+Y — "
                       "отменить, повторить; Ctrl+F — найти<br>Insert, Delete в списке — "
                       "добавить, удалить запись; Alt+↑, Alt+↓ — переместить запись<br>"
                       "Alt и подчёркнутая буква — перейти к полю</span>"),
        box_);
    keys->setObjectName("keys");
    keys->setAccessibleName(QStringLiteral("Клавиши редактора"));
    keys->setTextFormat(Qt::RichText);
    keys->setWordWrap(true);
    grid->addWidget(keys, 10, 0, 1, 2);
}

QWidget* RecordPanel::firstField() const {
    return question_;
}

QList<QWidget*> RecordPanel::fields() const {
    return {question_, variants_[0], variants_[1], variants_[2], variants_[3], right_,
            fifty_[0], fifty_[1],    places_[0],   places_[1],   places_[2],   places_[3]};
}

void RecordPanel::changed(int typing) {
    if (loading_ || !hasRecord_)
        return;
    if (typing == 1) {
        shown_.text = questionText(question_);
    } else if (typing >= 2) {
        shown_.variants[typing - 2] = variants_[typing - 2]->text().toStdString();
    }
    emit edited(shown_, typing);
}

void RecordPanel::showRecord(qsource::Kind kind, const Entry* entry, std::size_t number,
                             std::size_t total) {
    loading_ = true;
    kind_ = kind;
    hasRecord_ = entry != nullptr;
    shown_ = entry ? entry->question : Question{};
    const bool main = kind == qsource::Kind::Main;
    box_->setTitle(entry ? QStringLiteral("Запись %1 из %2").arg(number).arg(total)
                         : QStringLiteral("Запись не выбрана"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{question_, variants_[0], variants_[1], variants_[2],
                                         variants_[3], mainRow_, orderRow_}) {
        w->setEnabled(hasRecord_);
    }

    if (questionText(question_) != shown_.text)
        question_->setPlainText(qs(shown_.text));
    for (int i = 0; i < 4; ++i) {
        const QString letter = qs(letterOf(i + 1));
        variantLabels_[i]->setText(
            (main ? QStringLiteral("Вариант &") : QStringLiteral("Элемент &")) + letter + ":");
        variants_[i]->setAccessibleName(
            (main ? QStringLiteral("Вариант ") : QStringLiteral("Элемент ")) + letter);
        if (variants_[i]->text() != qs(shown_.variants[i]))
            variants_[i]->setText(qs(shown_.variants[i]));
    }
    mainRow_->setVisible(main);
    orderRow_->setVisible(!main);
    showAnswer();

    if (entry) {
        const auto findings = findingsOf(kind, *entry);
        bytes_->setText(qs(bytesText(shown_)));
        mark(findings);
    } else {
        bytes_->clear();
        mark({});
        findings_->clear();
    }
    loading_ = false;
}

void RecordPanel::showAnswer() {
    choose(right_, shown_.right);
    choose(fifty_[0], qsource::variantFromDigit(shown_.fifty1).value_or(0));
    choose(fifty_[1], qsource::variantFromDigit(shown_.fifty2).value_or(0));
    const auto places = orderPlaces(shown_);
    QStringList said;
    for (int p = 0; p < 4; ++p) {
        choose(places_[p], places[p]);
        if (places[p]) {
            const QString text = qs(shown_.variants[places[p] - 1]).simplified();
            said << (text.isEmpty() ? qs(letterOf(places[p])) : text);
        }
    }
    places_[3]->setEnabled(places[3] != 0);
    places_[3]->setToolTip(places[3] ? QString()
                                     : QStringLiteral("Сначала выберите три разных первых "
                                                      "элемента: четвёртый — оставшийся"));
    orderResult_->setText(places[3] ? QStringLiteral("Итог: ") + said.join(QStringLiteral(" → "))
                                    : QString());
}

void RecordPanel::mark(const std::vector<Finding>& findings) {
    auto at = [&](Place place) {
        return std::any_of(findings.begin(), findings.end(),
                           [&](const Finding& f) { return f.place == place; });
    };
    tintField(question_, at(Place::Question));
    tintLabel(questionLabel_, at(Place::Question));
    for (int i = 0; i < 4; ++i) {
        tintField(variants_[i], at(variantPlace(i + 1)));
        tintLabel(variantLabels_[i], at(variantPlace(i + 1)));
    }
    for (QLabel* label : {rightLabel_, fiftyLabel_, orderLabel_})
        tintLabel(label, at(Place::Answer));
    const bool tooLong = data::questionBytesLeft(toRecord(shown_)) < 0;
    tintLabel(bytes_, tooLong);

    // The characters the code page lacks, marked where they stand in the question.
    QList<QTextEdit::ExtraSelection> marks;
    for (QTextBlock block = question_->document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (int i = 0; i < text.size();) {
            const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            if (!data::fitsCp1251(text.mid(i, length).toStdString())) {
                QTextEdit::ExtraSelection mark;
                mark.cursor = QTextCursor(question_->document());
                mark.cursor.setPosition(block.position() + i);
                mark.cursor.setPosition(block.position() + i + length, QTextCursor::KeepAnchor);
                mark.format.setBackground(QColor(0xD0, 0x20, 0x20));
                mark.format.setForeground(Qt::white);
                marks << mark;
            }
            i += length;
        }
    }
    question_->setExtraSelections(marks);

    if (!hasRecord_)
        return;
    if (findings.empty()) {
        findings_->setText(
            QStringLiteral("<span style='color:#1b6e20'>Ошибок нет: запись можно "
                           "сохранить.</span>"));
        return;
    }
    QString html = QStringLiteral("<span style='color:#b00000'><b>Запись нельзя сохранить:</b>");
    for (const Finding& f : findings)
        html += QStringLiteral("<br>• ") + qs(f.text).toHtmlEscaped();
    findings_->setText(html + QStringLiteral("</span>"));
}

}  // namespace editor
