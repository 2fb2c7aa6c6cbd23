#pragma once
// What one action of the player changes reaches a screen reader once per
// real change. The toolkit tells of every intermediate step: a drop-down list
// refilled and set tells its value four or five times, a label given its
// caption again renames its control to the same name, a locked field's
// selection moves with each focus. A 選択 sent over a hundred such events,
// more than a screen reader takes at once: it fell behind by seconds and then
// dropped what the player had to hear. Here the changes of names, values,
// descriptions and texts that one pass of the event loop makes are held, and
// once it is done each control tells what differs from what it last told,
// once. Focus, states and everything else pass at once, in order; a
// drop-down list's focus is told on its chosen entry.

#include <QAccessible>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QWidget;

namespace rk {

class QtAccessibleChanges final {
 public:
  // Holds the changes of `window`'s widgets, from now on until it goes.
  explicit QtAccessibleChanges(QWidget* window);
  ~QtAccessibleChanges();
  QtAccessibleChanges(const QtAccessibleChanges&) = delete;
  QtAccessibleChanges& operator=(const QtAccessibleChanges&) = delete;

 private:
  // What a screen reader was last told of one object.
  struct Told {
    QString name;
    QString description;
    QString value;
  };

  static void Handle(QAccessibleEvent* event);
  void Forward(QAccessibleEvent* event) const;
  bool Hold(QAccessibleEvent* event);
  bool TellFocusOnEntry(QObject* object) const;
  void Flush();
  void Learn();
  void Remember(QObject* object, const Told& told);
  static Told Read(QObject* object);

  QPointer<QWidget> window_;
  QAccessible::UpdateHandler previous_ = nullptr;
  QtAccessibleChanges* outer_ = nullptr;
  // The queued flush goes with this object.
  QObject context_;
  bool learned_ = false;
  QHash<QObject*, Told> told_;
  std::vector<QPointer<QObject>> pending_;
};

}  // namespace rk
