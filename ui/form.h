#pragma once
// The main window as data: every control of the design by name
// (`w.Spring.Visible = true`), and the card control arrays made at run time.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "ui/control.h"
#include "ui/form_design.h"

namespace qm {

// A control array: member 0 is the template held by the design; further
// members are loaded from it at run time, hidden.
class ControlArray {
 public:
  ControlArray(std::string name, const Design& tmpl);
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  // Member i; throws if it was never loaded.
  Control& operator[](int i);
  const Control& operator[](int i) const;
  bool Exists(int i) const;
  // Loads member i as a copy of the template, hidden, stacked above the
  // members loaded before it. Loading a member twice is a fault and throws.
  Control& Load(int i);
  int Count() const { return static_cast<int>(members_.size()); }
  const std::string& Name() const { return name_; }

 private:
  friend struct Form;
  std::string name_;
  std::deque<Control> members_;  // stable addresses
  std::vector<int> slot_;        // index -> position in members_, -1 if not loaded
};

struct Form {
  Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Control Form1;
#define QM_DECLARE(name, parent, design) Control name;
  QUILLMERE_CONTROLS(QM_DECLARE)
#undef QM_DECLARE
  ControlArray Card{"Card", kCardTemplate1};
  ControlArray Card2{"Card2", kCardTemplate2};

  // A control by its name ("Spring", "Card" with an index, "Form1"); null when
  // there is none.
  Control* Find(std::string_view name, int index = -1);
  // Every control, the window first, parents before their children.
  std::vector<Control*> All();
  // The control array that holds c, or null.
  ControlArray* ArrayOf(const Control& c);
};

void ApplyDesign(Control& c, const Design& d);

}  // namespace qm
