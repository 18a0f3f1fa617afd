#include "qt/form_mirror.h"

#include <algorithm>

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
  SyncTree(game_.w.Form1, host_, true);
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

bool FormMirror::SyncTree(Control& c, QWidget* parentWidget, bool parentShown) {
  ControlView* view = ViewOf(c);
  bool made = false;
  if (view == nullptr) {
    // The members of a control array (the cards) are made together once
    // their panel shows, before the player can lay any on another.
    if (!parentShown || (!c.Visible && c.Index < 0)) return false;
    view = Make(c, parentWidget);
    if (view == nullptr) return false;  // the menus
    made = true;
  }
  view->Sync(scale_);
  const bool shown = parentShown && c.Visible;
  for (Control* child : c.Children)
    if (SyncTree(*child, view->widget(), shown)) StackMade(*child);
  Restack(c);
  return made;
}

ControlView* FormMirror::Make(Control& c, QWidget* parentWidget) {
  ControlView* view = MakeView(c, ctx_, parentWidget);
  if (view == nullptr) return nullptr;
  views_[&c] = view;
  byWidget_[view->widget()] = view;
  return view;
}

void FormMirror::StackUnderEarlier(QWidget* w, const Control& parent, std::size_t at) const {
  for (std::size_t i = std::min(at, parent.Children.size()); i-- > 0;) {
    if (QWidget* above = WidgetOf(*parent.Children[i])) {
      w->stackUnder(above);
      return;
    }
  }
  w->raise();
}

void FormMirror::StackMade(const Control& c) {
  const std::vector<Control*>& kids = c.Parent->Children;
  StackUnderEarlier(WidgetOf(c), *c.Parent, std::size_t(std::find(kids.begin(), kids.end(), &c) - kids.begin()));
}

void FormMirror::Restack(Control& c) {
  std::vector<Control*>& applied = stacked_[&c];
  if (applied == c.Children) return;
  // Raise from the bottom up, so the first child ends on top.
  for (auto it = c.Children.rbegin(); it != c.Children.rend(); ++it)
    if (QWidget* w = WidgetOf(**it)) w->raise();
  applied = c.Children;
  // What lies over what on it changed.
  if (QWidget* w = WidgetOf(c)) ctx_.LookChanged(*w, w->geometry());
}

QWidget* FormMirror::BuildWidgetOf(Control& c) {
  if (ControlView* view = ViewOf(c)) return view->widget();
  if (c.Parent == nullptr) return nullptr;  // Form1's is made with the mirror
  QWidget* parentWidget = BuildWidgetOf(*c.Parent);
  if (parentWidget == nullptr) return nullptr;
  ControlView* view = Make(c, parentWidget);
  if (view == nullptr) return nullptr;
  view->Sync(scale_);
  StackMade(c);
  return view->widget();
}

}  // namespace qm
