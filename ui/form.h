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

// Every control of the window numbered once: the window, the design's rows
// in order, then the card arrays, whose members share their array's number.
// Tables by control are indexed by it.
namespace control_number {
enum : int {
  Form1,
#define QM_NUMBER(name, parent, design) name,
  QUILLMERE_CONTROLS(QM_NUMBER)
#undef QM_NUMBER
  Card,
  Card2,
  Count
};
}  // namespace control_number

// The number of the window's control of that name; -1 for none.
int ControlNumberOf(std::string_view name);

// A control array: member 0 is the template held by the design; further
// members are loaded from it at run time, hidden.
class ControlArray {
 public:
  ControlArray(std::string name, const Design& tmpl);
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  // Member i; throws if it was never loaded.
  Control& operator[](int i) {
    if (!Exists(i)) [[unlikely]] ThrowNotLoaded(i);
    return *byIndex_[static_cast<size_t>(i)];
  }
  const Control& operator[](int i) const { return const_cast<ControlArray&>(*this)[i]; }
  // A negative index turns into one past any size, so one comparison
  // bounds it on both sides.
  bool Exists(int i) const {
    return static_cast<size_t>(i) < byIndex_.size() && byIndex_[static_cast<size_t>(i)] != nullptr;
  }
  // Loads member i as a copy of the template, hidden, stacked above the
  // members loaded before it. Loading a member twice is a fault and throws.
  Control& Load(int i);
  int Count() const { return static_cast<int>(members_.size()); }
  const std::string& Name() const { return name_; }

 private:
  // Every card press, drop and deal looks members up: the check stays inline.
  [[noreturn]] void ThrowNotLoaded(int i) const;

  std::string name_;
  std::deque<Control> members_;     // stable addresses
  std::vector<Control*> byIndex_;  // index -> member, null if not loaded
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
