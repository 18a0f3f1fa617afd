/*
 * Builds the window's control tree from the design rows and reads it back. The constructor gives
 * each row's control its name, number and designed state, appends it to its parent, then splices
 * the two card templates into their deal panels right after a named button. Control arrays keep
 * member 0 as the template and copy it on Load, putting each copy into the parent's child list.
 * Find, All and ArrayOf serve later lookups, and All lists the tree depth-first from Form1.
 */
#include "ui/form.h"

#include <algorithm>
#include <stdexcept>

namespace qm {

// Overwrites every live field the design seeds, so applying it again drops run-time changes; items
// are copied up to the null terminator.
void ApplyDesign(Control& c, const Design& d) {
  c.Design = d;
  c.Left = d.left;
  c.Top = d.top;
  c.Width = d.width;
  c.Height = d.height;
  c.Text = d.text;
  c.Visible = d.visible;
  c.Items.clear();
  if (d.items != nullptr)
    for (const char* const* it = d.items; *it != nullptr; ++it) c.Items.emplace_back(*it);
}

ControlArray::ControlArray(std::string name, const Design& tmpl) : name_(std::move(name)) {
  Control& t = members_.emplace_back();
  t.Name = name_;
  t.Index = 0;
  ApplyDesign(t, tmpl);
  byIndex_.push_back(&t);
}

void ControlArray::ThrowNotLoaded(int i) const {
  throw std::out_of_range(name_ + "(" + std::to_string(i) + ") is not loaded");
}

Control& ControlArray::Load(int i) {
  if (i <= 0 || Exists(i)) throw std::logic_error(name_ + "(" + std::to_string(i) + ") cannot be loaded");
  // Grows with null holes: loading 5 first leaves 1..4 null, which Exists treats as not loaded.
  if (static_cast<int>(byIndex_.size()) <= i) byIndex_.resize(static_cast<size_t>(i) + 1, nullptr);
  Control& tmpl = members_.front();
  Control& c = members_.emplace_back(tmpl);
  c.Index = i;
  c.Visible = false;
  // Without this the copy would list the template's children as its own.
  c.Children.clear();
  byIndex_[static_cast<size_t>(i)] = &c;
  if (Control* parent = tmpl.Parent) {
    // Topmost of the array: just above the member loaded last.
    auto& kids = parent->Children;
    // Children run topmost first, so inserting before the array's first sibling (the member loaded
    // last, or else the template) puts the new member on top.
    auto first = std::find_if(kids.begin(), kids.end(),
                              [&](const Control* k) { return k->Name == name_; });
    kids.insert(first, &c);
  }
  return c;
}

namespace {
void Attach(Control& child, Control& parent) {
  child.Parent = &parent;
  parent.Children.push_back(&child);
}
}  // namespace

int ControlNumberOf(std::string_view name) {
  if (name == "Form1") return control_number::Form1;
#define QM_NUMBER_OF(n, parent, design) \
  if (name == #n) return control_number::n;
  QUILLMERE_CONTROLS(QM_NUMBER_OF)
#undef QM_NUMBER_OF
  if (name == "Card") return control_number::Card;
  if (name == "Card2") return control_number::Card2;
  return -1;
}

Form::Form() {
  Form1.Name = "Form1";
  Form1.Number = control_number::Form1;
  ApplyDesign(Form1, kFormDesign);
#define QM_BUILD(name, parent, design) \
  name.Name = #name;                   \
  name.Number = control_number::name;  \
  ApplyDesign(name, design);           \
  Attach(name, parent);
  QUILLMERE_CONTROLS(QM_BUILD)
#undef QM_BUILD
  // The cards lie just below the deal panels' buttons, above the spell book.
  auto place = [](Control& tmpl, Control& panel, Control& after) {
    tmpl.Parent = &panel;
    auto& kids = panel.Children;
    auto pos = std::find(kids.begin(), kids.end(), &after);
    kids.insert(pos + 1, &tmpl);
  };
  // Set before any Load copies the template, so every member inherits the array's number.
  Card[0].Number = control_number::Card;  // members loaded later copy it
  Card2[0].Number = control_number::Card2;
  place(Card[0], Deal1, Recast1);
  place(Card2[0], Deal2, CastSpell2);
}

Control* Form::Find(std::string_view name, int index) {
  // An array name needs the index of a loaded member; any other name given an index yields null.
  for (ControlArray* a : {&Card, &Card2})
    if (name == a->Name()) return index >= 0 && a->Exists(index) ? &(*a)[index] : nullptr;
  if (index >= 0) return nullptr;
  if (name == "Form1") return &Form1;
#define QM_FIND(n, parent, design) \
  if (name == #n) return &n;
  QUILLMERE_CONTROLS(QM_FIND)
#undef QM_FIND
  return nullptr;
}

std::vector<Control*> Form::All() {
  std::vector<Control*> out;
  auto walk = [&](auto&& self, Control& c) -> void {
    out.push_back(&c);
    for (Control* k : c.Children) self(self, *k);
  };
  walk(walk, Form1);
  return out;
}

ControlArray* Form::ArrayOf(const Control& c) {
  if (c.Index < 0) return nullptr;
  if (c.Name == Card.Name()) return &Card;
  if (c.Name == Card2.Name()) return &Card2;
  return nullptr;
}

}  // namespace qm
