/*
 * Runs a script against the headless game. Run loops on Step, which reads one command with Next
 * and dispatches it through Execute and the kVerbs table. When the game waits, DriverPlatform
 * calls back into RunMessageBox or RunNextCommand, which read further commands from the same
 * stream, nested inside the game's call. The flags started_, boxUp_ and okPressed_ are shared
 * across these levels and, together with each verb's Action and UnderBox, decide what Execute
 * accepts. An error prints a line and the script goes on.
 */
#include "app/driver/session.h"

#include <istream>
#include <ostream>

#include "app/driver/dump.h"
#include "app/driver/format.h"
#include "app/driver/script_input.h"
#include "app/driver/show.h"
#include "game/events.h"

namespace qm::driver {

// clang-format off
const Session::Verb Session::kVerbs[] = {
    // name      handler            action  under a box
    {"start",  &Session::Start,  true,  false},
    {"click",  &Session::Click,  true,  false},
    {"press",  &Session::Press,  true,  false},
    {"drop",   &Session::Drop,   true,  false},
    {"fs",     &Session::Fs,     true,  false},
    {"focus",  &Session::Focus,  true,  false},
    {"type",   &Session::Type,   true,  false},
    {"select", &Session::Select, true,  false},
    {"ok",     &Session::Ok,     true,  true},
    {"close",  &Session::Close,  true,  false},
    {"random", &Session::Random, false, true},
    {"show",   &Session::Show,   false, true},
    {"dump",   &Session::Dump,   false, true},
};
// clang-format on

Session::Session(std::istream& in, std::ostream& out, std::string appPath)
    : in_(in), out_(out), appPath_(std::move(appPath)), platform_(*this, appPath_), game_(platform_) {}

// InputEnded is thrown inside a wait and unwinds through the game's code to here. The exit status
// is 0 even when commands printed errors.
int Session::Run() {
  try {
    while (Step()) {
    }
    out_ << "end\n";
  } catch (const InputEnded&) {
    out_ << "end waiting\n";
  }
  out_.flush();
  return 0;
}

bool Session::Step() {
  std::optional<Command> c = Next();
  if (!c) return false;
  Execute(*c);
  return true;
}

std::optional<Command> Session::Next() {
  std::string line;
  // An overlong line prints an error and is skipped, and reading goes on; blank and comment lines
  // are skipped silently.
  for (LineRead r; (r = ReadLine(in_, line)) != LineRead::End;) {
    if (r == LineRead::TooLong)
      Error("a line longer than " + std::to_string(kMaxLineBytes) + " bytes");
    else if (std::optional<Command> c = ParseLine(line))
      return c;
  }
  return std::nullopt;
}

void Session::RunNextCommand() {
  std::optional<Command> c = Next();
  // Unlike Step, this cannot simply return at the end of input, because the game is waiting inside
  // a call.
  if (!c) throw InputEnded{};
  Execute(*c);
}

void Session::RunMessageBox(const std::string& text) {
  out_ << "msgbox " << text << '\n';
  boxUp_ = true;
  okPressed_ = false;
  // Each command runs nested inside MsgBox, and only Ok sets okPressed_. The box stays up until
  // the script says ok, and meanwhile Execute refuses verbs not marked UnderBox.
  while (!okPressed_) {
    std::optional<Command> c = Next();
    if (!c) throw InputEnded{};
    Execute(*c);
  }
  boxUp_ = false;
  okPressed_ = false;
}

void Session::Error(std::string_view reason) { out_ << "error: " << reason << '\n'; }

void Session::Execute(const Command& c) {
  const Verb* verb = nullptr;
  for (const Verb& v : kVerbs)
    if (v.Name == c.Verb) verb = &v;
  // The checks run in this order, so an unstarted game reports that before any box or closed
  // window. After a close, only random, show and dump still run.
  if (c.Verb.empty()) return Error("a command starts at the beginning of its line");
  if (verb == nullptr) return Error("unknown command " + c.Verb);
  if (!started_ && verb->Run != &Session::Start) return Error("the game has not started yet");
  if (boxUp_ && !verb->UnderBox) return Error("a message box is up");
  if (game_.Closed && verb->Action) return Error("the window has closed");
  (this->*verb->Run)(c);
}

// A word that is not a valid reference gets the same "no control" error as an unknown name; a
// plain name is looked up with index -1.
Control* Session::Named(std::string_view word) {
  std::optional<ControlRef> ref = ParseControlRef(word);
  Control* c = ref ? game_.w.Find(ref->Name, ref->Index) : nullptr;
  if (c == nullptr) Error("no control " + std::string(word));
  return c;
}

Control* Session::Reachable(std::string_view word) {
  Control* c = Named(word);
  if (c != nullptr && !c->ShownOnScreen()) {
    Error(c->FullName() + " is not visible");
    return nullptr;
  }
  return c;
}

// The range is half-open: for a control 1200 twips wide, x = 0 is accepted and x = 1200 refused.
bool Session::Inside(const Control& c, double x, double y) {
  // The pointer of a press or drop lies on the control, as a player's does.
  if (x >= 0 && x < c.Width && y >= 0 && y < c.Height) return true;
  Error(c.FullName() + ": X and Y must lie inside its " + FormatNumber(c.Width) + " x " +
        FormatNumber(c.Height) + " twips");
  return false;
}

std::optional<std::vector<std::string>> Session::Words(const Command& c, size_t n) {
  std::optional<std::vector<std::string>> words = SplitWords(c.Rest);
  if (!words) {
    Error(c.Verb + ": words must be separated by single blanks");
    return std::nullopt;
  }
  // For n = 0 an empty rest passes, while "ok now" fails.
  if (words->size() != n) {
    Error(c.Verb + " takes " + std::to_string(n) + (n == 1 ? " word" : " words"));
    return std::nullopt;
  }
  return words;
}

void Session::Start(const Command& c) {
  if (started_) return Error("the game has already started");
  if (!Words(c, 0)) return;
  started_ = true;
  StartUp(game_);
}

void Session::Click(const Command& c) {
  auto w = Words(c, 1);
  if (!w) return;
  if (Control* target = Reachable((*w)[0])) Raise(game_, *target, EventKind::Click);
}

void Session::Press(const Command& c) {
  auto w = Words(c, 3);
  if (!w) return;
  std::optional<double> x = ParseNumber((*w)[1]), y = ParseNumber((*w)[2]);
  if (!x || !y) return Error("press: X and Y must be numbers");
  Control* target = Reachable((*w)[0]);
  if (target == nullptr || !Inside(*target, *x, *y)) return;
  // A new press ends whatever drag an earlier press left pending.
  game_.Dragging = nullptr;
  EventArgs args;
  args.Button = 1;
  args.X = *x;
  args.Y = *y;
  Raise(game_, *target, EventKind::MouseDown, args);
}

void Session::Drop(const Command& c) {
  auto w = Words(c, 4);
  if (!w) return;
  std::optional<double> x = ParseNumber((*w)[2]), y = ParseNumber((*w)[3]);
  if (!x || !y) return Error("drop: X and Y must be numbers");
  Control* source = Named((*w)[0]);
  if (source == nullptr) return;
  // The source is found with Named, not Reachable, so it need not be visible; it must be the
  // control the game holds in Dragging.
  if (source != game_.Dragging) return Error(source->FullName() + " is not being dragged");
  // A drop on a hidden target never happened: the drag goes on.
  Control* target = Reachable((*w)[1]);
  // Any failure here returns before Dragging is cleared.
  if (target == nullptr || !Inside(*target, *x, *y)) return;
  game_.Dragging = nullptr;
  EventArgs args;
  args.Source = source;
  args.X = *x;
  args.Y = *y;
  Raise(game_, *target, EventKind::DragDrop, args);
}

void Session::Fs(const Command& c) {
  auto w = Words(c, 2);
  if (!w) return;
  Control* movie = Named((*w)[0]);
  if (movie == nullptr) return;
  // Kind is checked before visibility, so a hidden control that is not a movie reports that it is
  // not a movie.
  if (movie->Design.kind != ControlKind::Movie) return Error(movie->FullName() + " is not a movie");
  if (!movie->ShownOnScreen()) return Error(movie->FullName() + " is not visible");
  EventArgs args;
  args.Command = (*w)[1];
  Raise(game_, *movie, EventKind::FSCommand, args);
}

void Session::Focus(const Command& c) {
  auto w = Words(c, 1);
  if (!w) return;
  if (Control* target = Reachable((*w)[0])) SetFocus(game_, *target);
}

void Session::Type(const Command& c) {
  // The text is everything after the first blank, blanks included, and may be empty; it replaces
  // Text before Change is raised.
  NameAndText nt = SplitNameText(c.Rest);
  Control* box = Named(nt.Name);
  if (box == nullptr) return;
  const bool editable = box->Design.kind == ControlKind::ComboBox ||
                        (box->Design.kind == ControlKind::TextBox && !box->Design.readOnly);
  if (!editable) return Error(box->FullName() + " cannot be typed into");
  if (!box->ShownOnScreen()) return Error(box->FullName() + " is not visible");
  box->Text = nt.Text;
  Raise(game_, *box, EventKind::Change);
}

void Session::Select(const Command& c) {
  NameAndText nt = SplitNameText(c.Rest);
  Control* combo = Named(nt.Name);
  if (combo == nullptr) return;
  if (combo->Design.kind != ControlKind::ComboBox) return Error(combo->FullName() + " is not a combo box");
  if (!combo->ShownOnScreen()) return Error(combo->FullName() + " is not visible");
  bool listed = false;
  // The text must equal an item exactly, so for "select Box Fire Ball" the item sought is "Fire
  // Ball".
  for (const std::string& item : combo->Items) listed = listed || item == nt.Text;
  if (!listed) return Error(combo->FullName() + " has no item \"" + nt.Text + "\"");
  combo->Text = nt.Text;
  Raise(game_, *combo, EventKind::Click);
}

void Session::Ok(const Command& c) {
  if (!Words(c, 0)) return;
  if (!boxUp_) return Error("no message box is up");
  // This only sets the flag; RunMessageBox sees it once this command returns, and then lets MsgBox
  // return.
  okPressed_ = true;
}

void Session::Close(const Command& c) {
  if (!Words(c, 0)) return;
  RequestClose(game_);
}

void Session::Random(const Command& c) {
  auto w = Words(c, 1);
  if (!w) return;
  // off is checked before parsing. A forced value must lie in [0, 1), so 0.99 is accepted and 1
  // refused.
  if ((*w)[0] == "off") return platform_.ForceRandom(std::nullopt);
  std::optional<double> r = ParseNumber((*w)[0]);
  if (!r || *r < 0 || *r >= 1) return Error("random takes off or a number from 0 up to below 1");
  platform_.ForceRandom(*r);
}

void Session::Show(const Command& c) {
  std::optional<std::vector<std::string>> names = SplitWords(c.Rest);
  if (!names || names->empty()) return Error("show takes control names separated by single blanks");
  // Each name is handled alone: an unknown one prints an error and the others still print.
  for (const std::string& name : *names)
    if (Control* ctl = Named(name)) out_ << ShowLine(*ctl, appPath_) << '\n';
}

void Session::Dump(const Command& c) {
  std::optional<std::vector<std::string>> fields = SplitWords(c.Rest);
  if (!fields || fields->empty()) return Error("dump takes field names separated by single blanks");
  for (const std::string& field : *fields) {
    if (std::optional<std::string> line = DumpLine(game_.s, field))
      out_ << *line << '\n';
    else
      Error("no field " + field);
  }
}

}  // namespace qm::driver
