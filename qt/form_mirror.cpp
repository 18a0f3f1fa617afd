#include "qt/form_mirror.h"

#include "qt/control_widgets.h"

namespace qm {

FormMirror::FormMirror(Game& game, ViewContext& ctx, QWidget* host)
    : game_(game), ctx_(ctx), host_(host) {}

void FormMirror::SetScale(double factor) {
  if (factor == scale_.factor && !views_.empty()) return;
  scale_.factor = factor;
  Sync();
}

ControlView* FormMirror::ViewOf(const Control& c) const {
  auto it = views_.find(&c);
  return it == views_.end() ? nullptr : it->second;
}

QWidget* FormMirror::WidgetOf(const Control& c) const {
  ControlView* v = ViewOf(c);
  return v ? v->widget() : nullptr;
}

Control* FormMirror::ControlOf(const QWidget* w) const {
  for (; w != nullptr; w = w->parentWidget()) {
    auto it = byWidget_.find(w);
    if (it != byWidget_.end()) return &it->second->control();
  }
  return nullptr;
}

void FormMirror::Sync() {
  if (syncing_) return;  // a widget's signal while we set it
  syncing_ = true;
  SyncTree(game_.w.Form1, host_);
  DropHiddenFocus();
  syncing_ = false;
}

// The toolkit leaves the focus on a widget whose panel it hides, and would go
// on handing it the keys: a control the player cannot see keeps no focus.
void FormMirror::DropHiddenFocus() {
  QWidget* focused = host_->window()->focusWidget();
  if (focused == nullptr) return;
  const Control* c = ControlOf(focused);
  if (c != nullptr && !c->ShownOnScreen()) focused->clearFocus();
}

void FormMirror::SyncTree(Control& c, QWidget* parentWidget) {
  ControlView* view = ViewOf(c);
  if (view == nullptr) {
    view = MakeView(c, ctx_, parentWidget);
    if (view == nullptr) return;  // the menus
    views_[&c] = view;
    byWidget_[view->widget()] = view;
  }
  view->Sync(scale_);
  for (Control* child : c.Children) SyncTree(*child, view->widget());

  std::vector<Control*>& applied = stacked_[&c];
  if (applied != c.Children) {
    // Raise from the bottom up, so the first child ends on top.
    for (auto it = c.Children.rbegin(); it != c.Children.rend(); ++it)
      if (QWidget* w = WidgetOf(**it)) w->raise();
    applied = c.Children;
  }
}

}  // namespace qm
