#pragma once
// Keeps one widget per control of the window in step with the control
// model: made when the control is first shown (a card, with the others of
// its panel; the cards loaded at run time too), stacked as the model stacks
// them, and updated where a property changed. What the player has not seen
// yet costs neither start-up time nor memory.
#include <unordered_map>
#include <vector>

#include "qt/control_view.h"

namespace qm {

class FormMirror {
 public:
  // host: the widget that holds the window's own (Form1's) widget.
  FormMirror(Game& game, ViewContext& ctx, QWidget* host);
  FormMirror(const FormMirror&) = delete;
  FormMirror& operator=(const FormMirror&) = delete;

  void SetScale(double factor);
  const Scale& scale() const { return scale_; }

  // Brings every widget in step with the model.
  void Sync();

  QWidget* board() const { return WidgetOf(game_.w.Form1); }
  // The view or widget of c; null while c has never been shown.
  ControlView* ViewOf(const Control& c) const;
  QWidget* WidgetOf(const Control& c) const;
  // The widget of c, made now (with those of the panels holding it) if c
  // has never been shown; null for the menus and controls off the window.
  QWidget* BuildWidgetOf(Control& c);
  // Lays w just under the widget of the nearest control listed before index
  // `at` among parent's children that has one; on top when none has.
  void StackUnderEarlier(QWidget* w, const Control& parent, std::size_t at) const;
  // The control whose widget w is or lies inside; null for none.
  Control* ControlOf(const QWidget* w) const;

 private:
  // True when it made a widget for c.
  bool SyncTree(Control& c, QWidget* parentWidget, bool parentShown);
  ControlView* Make(Control& c, QWidget* parentWidget);
  // A widget made after its siblings' takes its place among them as the
  // model lists them, without moving theirs (a card laid on the others).
  void StackMade(const Control& c);
  // Stacks the children's widgets as the model does, when its order changed.
  void Restack(Control& c);
  void DropHiddenFocus();

  Game& game_;
  ViewContext& ctx_;
  QWidget* host_;
  Scale scale_;
  bool syncing_ = false;
  std::unordered_map<const Control*, ControlView*> views_;
  std::unordered_map<const QWidget*, ControlView*> byWidget_;
  std::unordered_map<const Control*, std::vector<Control*>> stacked_;  // children order applied
};

}  // namespace qm
