#include "console/platform/qt/QtControls.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <optional>
#include <vector>

#include "console/platform/qt/QtTextLine.h"

namespace rk {
namespace {

// A line between two points of its box, drawn over whatever lies beneath.
class LineWidget final : public QWidget {
 public:
  explicit LineWidget(QWidget* parent, const LineSpec& line)
      : QWidget(parent), from_(EndOf(line, line.x1, line.y1)), to_(EndOf(line, line.x2, line.y2)),
        pen_(PixelsOfTwips(line.pen)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), pen_));
    painter.drawLine(from_, to_);
  }

 private:
  // An end point within the line's box.
  static QPoint EndOf(const LineSpec& line, int x, int y) {
    const Rect box = LineBox(line);
    return QPoint(PixelsOfTwips(x - box.left), PixelsOfTwips(y - box.top));
  }

  QPoint from_;
  QPoint to_;
  int pen_;
};

// A one-line field drawn flat: the palette's colours inside a plain grey
// border. Colours change with every lock and unlock of the choice; through
// the palette that is a repaint, where a style sheet would re-polish.
class FlatLineEdit final : public QLineEdit {
 public:
  explicit FlatLineEdit(QWidget* parent) : QLineEdit(parent) { setFrame(false); }

 protected:
  // A locked field is read, not typed over: reached by Tab it keeps its text
  // unselected, which a screen reader would otherwise speak as a selection
  // before and after the field.
  void focusInEvent(QFocusEvent* event) override {
    if (!isReadOnly()) {
      QLineEdit::focusInEvent(event);
      return;
    }
    QFocusEvent plain(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
  }

  void paintEvent(QPaintEvent* event) override {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(0x7a, 0x7a, 0x7a));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

// A text field as a screen reader reads it: its whole text as one run. The
// toolkit's own view of a line edit gives each character a run of its own
// attributes, and the screen reader then reads a locked number by its first
// digit alone.
class FieldAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit FieldAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Edit()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Edit()->text();
    return QAccessibleWidget::text(t);
  }

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Edit()->hasSelectedText()) return;
    *startOffset = Edit()->selectionStart();
    *endOffset = *startOffset + static_cast<int>(Edit()->selectedText().size());
  }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int) override { Edit()->deselect(); }
  void setSelection(int, int startOffset, int endOffset) override {
    Edit()->setSelection(startOffset, endOffset - startOffset);
  }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
  QString text(int startOffset, int endOffset) const override {
    return Edit()->text().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint& point) const override {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 private:
  QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
};

// Sets each line of its caption on its own row of the layout (LabelRow); the
// toolkit's own label would set them at the face's line spacing.
class RowLabel final : public QLabel {
 public:
  RowLabel(QWidget* parent, const TextRows& rows) : QLabel(parent), rows_(rows) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setFont(font());
    const QPalette::ColorGroup group = !isEnabled()      ? QPalette::Disabled
                                       : isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
    painter.setPen(palette().color(group, foregroundRole()));
    const QRect box = contentsRect();
    const QStringList lines = text().split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
      DrawTextLine(painter, LabelRow(box, i, rows_), lines[i]);
    }
  }

 private:
  TextRows rows_;
};

// Fusion's frame of a group box is an image of the style's own
// (fusion_groupbox.png of Qt 6.4): a translucent edge around a faint tint,
// its corners of six pixels set as they are and its middle row and column
// stretched over the box. Drawn by the style, the image is looked for among
// every image plugin installed and decoded by libpng, and its tint goes to a
// thread of the toolkit's pool, which it starts for any translucent fill of
// 96 rows or more. Here the image's colours are data, laid once over the
// ground the frame stands on, where they are opaque, and filled in: the
// pixels the style paints, on this thread.
class FusionFrame {
 public:
  explicit FusionFrame(const QColor& ground) : ground_(ground) {
    const QImage image(reinterpret_cast<const uchar*>(kImage), kSide, kSide, kSide * sizeof(QRgb),
                       QImage::Format_ARGB32);
    laid_ = QImage(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    laid_.fill(ground);
    QPainter(&laid_).drawImage(0, 0, image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }

  QColor Ground() const { return ground_; }

  // Whether `frame` is wider and taller than the image's corners, as Fill needs.
  static bool Fits(const QRect& frame) { return frame.width() > 2 * kMargin && frame.height() > 2 * kMargin; }

  // The style's frame of `frame`, on the ground it was laid over.
  void Fill(QPainter& painter, const QRect& frame) const {
    const std::vector<Band> columns = Bands(frame.left(), frame.width());
    const std::vector<Band> rows = Bands(frame.top(), frame.height());
    for (const Band& row : rows) {
      for (const Band& column : columns) {
        if (row.source != kMargin && column.source != kMargin) continue;  // a corner's, drawn below
        const QRgb colour = laid_.pixel(column.source, row.source);
        if (colour == ground_.rgb()) continue;
        painter.fillRect(QRect(column.start, row.start, column.length, row.length), QColor::fromRgb(colour));
      }
    }
    const QRect corner(0, 0, kMargin, kMargin);
    for (const bool right : {false, true}) {
      for (const bool bottom : {false, true}) {
        const QPoint from(right ? kSide - kMargin : 0, bottom ? kSide - kMargin : 0);
        const QPoint to(right ? frame.right() + 1 - kMargin : frame.left(),
                        bottom ? frame.bottom() + 1 - kMargin : frame.top());
        painter.drawImage(corner.translated(to), laid_, corner.translated(from));
      }
    }
  }

 private:
  static constexpr int kMargin = 6;                // the image's corners, as the style sets them
  static constexpr int kSide = 2 * kMargin + 1;  // the margins' rows or columns and the middle one
  // The image's rows, and in each its columns, as ARGB: six of each margin
  // with the first middle one between them.
  static constexpr QRgb kImage[kSide][kSide] = {
    {0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff,
     0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff},
    {0x00ffffff, 0x0d272727, 0x345d5d5d, 0x346c6c6c, 0x32757575, 0x32757575, 0x32757575,
     0x32757575, 0x32757575, 0x32757575, 0x346c6c6c, 0x37666666, 0x0c151515},
    {0x00ffffff, 0x39626262, 0x1f5a5a5a, 0x0a000000, 0x08000000, 0x07000000, 0x07000000,
     0x07000000, 0x07000000, 0x08000000, 0x0a000000, 0x1e5e5e5e, 0x355b5b5b},
    {0x00ffffff, 0x346c6c6c, 0x09000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x09000000, 0x346c6c6c},
    {0x00ffffff, 0x32757575, 0x08000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x08000000, 0x32757575},
    {0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575},
    {0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575},
    {0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575},
    {0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575},
    {0x00ffffff, 0x32757575, 0x08000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x08000000, 0x32757575},
    {0x00ffffff, 0x346c6c6c, 0x09000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x09000000, 0x346c6c6c},
    {0x00ffffff, 0x355b5b5b, 0x1e5e5e5e, 0x0a000000, 0x08000000, 0x07000000, 0x07000000,
     0x07000000, 0x07000000, 0x08000000, 0x0a000000, 0x1f5a5a5a, 0x39626262},
    {0x00ffffff, 0x0c151515, 0x37666666, 0x346c6c6c, 0x32757575, 0x32757575, 0x32757575,
     0x32757575, 0x32757575, 0x32757575, 0x346c6c6c, 0x345d5d5d, 0x0d272727},
  };

  // Where a row (or column) of the image goes: the margins' one to one, the
  // middle one stretched over the middle.
  struct Band {
    int source;
    int start;
    int length;
  };
  static std::vector<Band> Bands(int start, int length) {
    std::vector<Band> bands;
    for (int i = 0; i < kMargin; ++i) bands.push_back({i, start + i, 1});
    bands.push_back({kMargin, start + kMargin, length - 2 * kMargin});
    for (int i = kMargin + 1; i < kSide; ++i) bands.push_back({i, start + length - (kSide - i), 1});
    return bands;
  }

  QColor ground_;
  QImage laid_;
};

// A group box drawn the same in every face. The style sets the box's top
// edge a line of the face, or the height of a radio button where that is
// more, below the frame's top; the line of Noto Sans CJK is tall enough to
// run the edge through the captions inside. Lifted by what the face's line
// adds, the box keeps the edge where the laid-out face puts it (its line is
// under the radio button's height); the title stands on a label row above.
class RowFrame final : public QGroupBox {
 public:
  RowFrame(QWidget* parent, const TextRows& rows) : QGroupBox(parent), rows_(rows) {}
  // The title as shown: QGroupBox's own title doubles every '&'.
  void SetCaption(const QString& caption) {
    caption_ = caption;
    setTitle(WithoutMnemonics(FromQString(caption)));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect title = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    const int floor = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this);
    // Fusion's frame of a titled box stands 3 pixels below the radio
    // button's height.
    const QRect frame = rect().adjusted(0, floor + 3, 0, 0);
    if (const FusionFrame* fusion = FusionFrame::Fits(frame) ? FusionFrameOn() : nullptr) {
      fusion->Fill(painter, frame);
    } else {
      option.rect.setTop(option.rect.top() - std::max(0, option.fontMetrics.height() - floor));
      option.subControls = QStyle::SC_GroupBoxFrame;
      style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
    }
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    QRectF row = LabelRow(rect(), 0, rows_);
    row.setLeft(title.left());
    DrawTextLine(painter, row, caption_);
  }

 private:
  // Fusion's frame laid over what this box stands on: its own ground when
  // it fills it, else the window's; none when that is not one colour, when
  // a control made before it stands beneath it, when it has no title (the
  // style sets an untitled frame higher) or the style is another.
  const FusionFrame* FusionFrameOn() {
    if (style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0 || title().isEmpty()) {
      return nullptr;
    }
    const QWidget* under = autoFillBackground() ? this : parentWidget();
    if (!under || (under != this && !under->isWindow())) return nullptr;
    if (under != this && SiblingBeneath()) return nullptr;
    const QBrush ground = under->palette().brush(under->backgroundRole());
    if (ground.style() != Qt::SolidPattern || !ground.isOpaque()) return nullptr;
    if (!fusion_ || fusion_->Ground() != ground.color()) fusion_.emplace(ground.color());
    return &*fusion_;
  }

  // Whether a shown control drawn before this box overlaps it; the style's
  // translucent frame would let it show through.
  bool SiblingBeneath() const {
    for (const QObject* sibling : parentWidget()->children()) {
      if (sibling == this) return false;
      const auto* widget = qobject_cast<const QWidget*>(sibling);
      if (widget && !widget->isWindow() && widget->isVisible() && widget->geometry().intersects(geometry())) {
        return true;
      }
    }
    return false;
  }

  TextRows rows_;
  QString caption_;
  std::optional<FusionFrame> fusion_;
};

}  // namespace

QtTextField::QtTextField(QWidget* parent, const ControlSpec& spec)
    : QtControl(new FlatLineEdit(parent), spec),
      edit_(static_cast<QLineEdit*>(Widget())) {
  // The number fields are laid out barely wider than three digits; give the
  // text the room the toolkit keeps inside, all but the border's pixel. The
  // gothic face's tall line box would leave the digits low in an 18-pixel
  // field, so the text is lifted to stand in the middle.
  edit_->setTextMargins(-1, -3, -1, 1);
  edit_->setText(ToQString(spec.caption));
  PaintColours();
}

void QtTextField::SetText(const Text& text) {
  edit_->setText(ToQString(text));
  // Where the text is wider than the field, its start shows.
  edit_->setCursorPosition(0);
}

Text QtTextField::GetText() const { return FromQString(edit_->text()); }

QAccessibleInterface* QtTextField::AccessibleFor(QObject* object) {
  auto* edit = dynamic_cast<FlatLineEdit*>(object);
  return edit ? new FieldAccessible(edit) : nullptr;
}

void QtTextField::PaintColours() {
  // Both colours, in every colour group, so that a locked field shows them.
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Base, ToQColor(BackColor()));
  palette.setColor(QPalette::Window, ToQColor(BackColor()));
  palette.setColor(QPalette::Text, ToQColor(ForeColor()));
  edit_->setAutoFillBackground(true);
  edit_->setPalette(palette);
}

QtLabel::QtLabel(QWidget* parent, const ControlSpec& spec)
    : QtControl(new RowLabel(parent, spec.rows), spec), label_(static_cast<QLabel*>(Widget())) {
  label_->setTextFormat(Qt::PlainText);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_->setWordWrap(false);
  ShowCaption(Caption());
  if (BackGiven()) PaintColours();
}

void QtLabel::ShowCaption(const Text& caption) {
  label_->setText(ToDisplayLines(caption));
  NameTiedControls();
}

void QtLabel::Tie(QWidget* control) {
  tied_.emplace_back(control);
  label_->setBuddy(control);
  NameTiedControls();
}

void QtLabel::NameTiedControls() {
  // The toolkit finds a buddy label only among the control's siblings, and a
  // label has one buddy; naming the controls outright works wherever they stand.
  for (const QPointer<QWidget>& control : tied_) {
    if (control) control->setAccessibleName(ToDisplayLines(Caption()));
  }
}

QtCheckBox::QtCheckBox(QWidget* parent, const ControlSpec& spec)
    : QtControl(new QCheckBox(parent), spec),
      box_(static_cast<QCheckBox*>(Widget())) {
  if (BackGiven()) PaintColours();
}

void QtCheckBox::SetChecked(bool checked) { box_->setChecked(checked); }

bool QtCheckBox::Checked() const { return box_->isChecked(); }

QtPushButton::QtPushButton(QWidget* parent, const ControlSpec& spec)
    : QtControl(new QPushButton(parent), spec), button_(static_cast<QPushButton*>(Widget())) {
  button_->setAutoDefault(false);
  ShowCaption(Caption());
  QObject::connect(button_, &QPushButton::clicked, button_, [this] { RaiseClick(); });
  if (BackGiven()) PaintColours();
}

void QtPushButton::ShowCaption(const Text& caption) { button_->setText(WithoutMnemonics(caption)); }

void QtPushButton::PaintColours() {
  // A shaded button face would not show the colour given.
  PaintFlat("QPushButton", "border: 1px solid #7a7a7a;");
}

QtFrame::QtFrame(QWidget* parent, const ControlSpec& spec)
    : QtControl(new RowFrame(parent, spec.rows), spec) {
  static_cast<RowFrame*>(Widget())->SetCaption(ToDisplayLines(spec.caption));
  if (BackGiven()) PaintColours();
}

QtLine::QtLine(QWidget* parent, const LineSpec& spec)
    : QtControl(new LineWidget(parent, spec), SpecOfLine(spec)) {}

}  // namespace rk
