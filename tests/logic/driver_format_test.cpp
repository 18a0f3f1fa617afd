/*
 * Tests the driver's text formatting and its command parsing. FormatNumber, Quote and FormatCell
 * turn values into the tokens that ShowLine and DumpLine join into one line per control or state
 * field. ScriptMoviePath hides the program folder, so the output does not depend on where the
 * program is installed. ParseLine, SplitWords, SplitNameText, ParseControlRef and ParseNumber take
 * script lines apart and refuse malformed input instead of guessing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/driver/command.h"
#include "app/driver/dump.h"
#include "app/driver/format.h"
#include "app/driver/show.h"

namespace qm::driver {
namespace {

TEST(DriverFormat, NumbersShowDecimalsOnlyForFractions) {
  struct Case {
    double value;
    const char* shown;
  };
  // Negative zero prints as plain 0, and a million prints in full without an exponent.
  for (const Case& c : {Case{1230, "1230"}, Case{-0.0, "0"}, Case{0, "0"}, Case{1.5, "1.5"},
                        Case{-12.25, "-12.25"}, Case{0.1, "0.1"}, Case{1e6, "1000000"},
                        Case{-8500, "-8500"}})
    EXPECT_EQ(FormatNumber(c.value), c.shown) << c.value;
  // A float prints at its own precision, not as the double it widens to.
  EXPECT_EQ(FormatNumber(0.1f), "0.1");
  EXPECT_EQ(FormatNumber(1230.7f), "1230.7");
  // A whole float drops the decimal point, just as a whole double does.
  EXPECT_EQ(FormatNumber(-3.0f), "-3");
}

TEST(DriverFormat, TextsEscapeLineBreaksQuotesAndBackslashes) {
  // Carriage return and line feed become the two-character escapes \r and \n, so every quoted text
  // stays on one output line.
  EXPECT_EQ(Quote("Player 1\r\nThe Season"), R"("Player 1\r\nThe Season")");
  EXPECT_EQ(Quote(R"(say "hi")"), R"("say \"hi\"")");
  EXPECT_EQ(Quote(R"(C:\work\)"), R"("C:\\work\\")");
  // Blanks pass through unescaped, trailing ones included.
  EXPECT_EQ(Quote("trailing blank "), "\"trailing blank \"");
  EXPECT_EQ(Quote(""), "\"\"");
}

TEST(DriverFormat, CellsAreBareNumbersQuotedTextsOrEmptyQuotes) {
  // A cell with no value and a cell holding empty text print the same.
  EXPECT_EQ(FormatCell(Cell()), "\"\"");
  EXPECT_EQ(FormatCell(Cell("")), "\"\"");
  EXPECT_EQ(FormatCell(Cell(-1)), "-1");
  EXPECT_EQ(FormatCell(Cell(0)), "0");
  EXPECT_EQ(FormatCell(Cell("05")), "\"05\"");  // a text that looks like a number stays a text
}

TEST(DriverShow, MoviePathsHideTheProgramFolderAndUseSlashes) {
  EXPECT_EQ(ScriptMoviePath("/opt/q/work/intro.swf", "/opt/q"), "<dir>/work/intro.swf");
  // Backslashes after the folder become slashes as well, so a path built with either separator
  // shows the same way.
  EXPECT_EQ(ScriptMoviePath("/opt/q\\work\\whirlwind7.swf", "/opt/q"), "<dir>/work/whirlwind7.swf");
  // The folder is replaced only when it starts the path.
  EXPECT_EQ(ScriptMoviePath("/elsewhere/opt/q/x.swf", "/opt/q"), "/elsewhere/opt/q/x.swf");
  EXPECT_EQ(ScriptMoviePath("", "/opt/q"), "");
}

TEST(DriverShow, LineCarriesPlaceTextAndTheKindsExtras) {
  Control card;
  card.Name = "Card";
  card.Index = 17;
  card.Design.kind = ControlKind::Picture;
  card.Left = 812.5;
  card.Top = -480;
  card.Width = 1230;
  card.Height = 1950;
  // Fields come in a fixed order. A fractional Left keeps its .5, a negative Top keeps its sign,
  // and a picture adds nothing after text.
  EXPECT_EQ(ShowLine(card, "/opt/q"),
            "Card[17] visible=0 left=812.5 top=-480 width=1230 height=1950 text=\"\"");

  Control list;
  list.Name = "SpyList";
  list.Design.kind = ControlKind::ListBox;
  list.Visible = true;
  list.Items = {"Gale", "Say \"no\""};
  EXPECT_EQ(ShowLine(list, "/opt/q"),
            "SpyList visible=1 left=0 top=0 width=0 height=0 text=\"\" items=[\"Gale\",\"Say \\\"no\\\"\"]");
  // A combo box lists its items too, and prints items=[] when it has none, after its typed text.
  list.Design.kind = ControlKind::ComboBox;
  list.Items.clear();
  list.Text = "Rain";
  EXPECT_EQ(ShowLine(list, "/opt/q"),
            "SpyList visible=1 left=0 top=0 width=0 height=0 text=\"Rain\" items=[]");

  Control movie;
  movie.Name = "SpellEarthTideEffect";
  movie.Design.kind = ControlKind::Movie;
  // Setting a movie marks it as playing, and its path shows with the folder replaced by <dir>.
  movie.SetMovie("/opt/q/work/rain.swf");
  EXPECT_EQ(ShowLine(movie, "/opt/q"),
            "SpellEarthTideEffect visible=0 left=0 top=0 width=0 height=0 text=\"\" "
            "movie=\"<dir>/work/rain.swf\" playing=1");
}

TEST(DriverDump, RowsAndGridsAreGroupedByTheirOuterIndex) {
  GameState s;
  // Each row prints as [index: cells], counted from 1, with unset cells shown as "".
  s.CastList1(3) = {"Gale", "05"};
  s.CastList2(1) = {"Tornado", -1};
  s.SpellQueue(2) = {"Gale", 3};
  s.Chains1(1, 2) = 5;         // position 1 of chain 2
  s.ChainScores2(2, 12) = -1;  // field 2 of chain 12
  s.GrabX = 12.5f;
  s.GrabY = -3;

  auto line = [&](const char* field) { return DumpLine(s, field).value_or("<none>"); };
  // rfind with position 0 checks only the start of the line, because the rows run on past what is
  // checked here.
  EXPECT_EQ(line("CastList1").rfind("CastList1 = [1: \"\" \"\"] [2: \"\" \"\"] [3: \"Gale\" \"05\"] [4: ", 0), 0u);
  EXPECT_EQ(line("CastList2").rfind("CastList2 = [1: \"Tornado\" -1] [2: ", 0), 0u);
  // CastList2 reaches at least row 20, and SpellQueue at least row 80.
  EXPECT_NE(line("CastList2").find(" [20: \"\" \"\"]"), std::string::npos);
  EXPECT_EQ(line("SpellQueue").rfind("SpellQueue = [1: \"\" \"\"] [2: \"Gale\" 3] [3: ", 0), 0u);
  EXPECT_NE(line("SpellQueue").find(" [80: \"\" \"\"]"), std::string::npos);

  // Twelve empty cells: each chain row has 12 positions.
  const std::string empty12 = "\"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\"";
  // Chains1(1, 2) appears as the first cell of row 2, so the grid is grouped by its second index.
  EXPECT_EQ(line("Chains1").rfind("Chains1 = [1: " + empty12 + "] [2: 5 \"\" ", 0), 0u);
  // ChainScores2 rows hold five fields, and (2, 12) appears as the second field of row 12.
  EXPECT_NE(line("ChainScores2").find(" [11: \"\" \"\" \"\" \"\" \"\"] [12: \"\" -1 \"\" \"\" \"\"]"),
            std::string::npos);
  EXPECT_EQ(line("GrabX"), "GrabX = 12.5");
  EXPECT_EQ(line("GrabY"), "GrabY = -3");
}

TEST(DriverDump, FiguresAndOneDimensionalTables) {
  GameState s;
  // A kingdom prints as Name=value pairs in the order of its fields.
  s.KingdomState2 = KingdomState{1, 2, 3, 4, 5, 6, 7, 8, -9};
  s.WallFlags(2) = -1;
  s.Hand1(12) = 48;
  s.InChain2(1) = 1;
  s.ChosenKingdom = -1;
  EXPECT_EQ(DumpLine(s, "KingdomState2"),
            "KingdomState2 = Army=1 ArmyFactor=2 ArmyBonus=3 People=4 Weapons=5 Grain=6 "
            "Newcomers=7 Wealth=8 MarchStrength=-9");
  // WallFlags holds plain numbers, so its unset entry prints 0, while unset entries in Hand1 and
  // InChain2 print "".
  EXPECT_EQ(DumpLine(s, "WallFlags"), "WallFlags = 0 -1");
  EXPECT_EQ(DumpLine(s, "Hand1").value_or("").substr(0, 16), "Hand1 = \"\" \"\" \"\"");
  // Hand1(12) is the last entry of the row.
  EXPECT_TRUE(DumpLine(s, "Hand1").value_or("").ends_with(" \"\" 48"));
  EXPECT_EQ(DumpLine(s, "InChain2").value_or("").substr(0, 16), "InChain2 = 1 \"\" ");
  EXPECT_EQ(DumpLine(s, "ChosenKingdom"), "ChosenKingdom = -1");
  EXPECT_EQ(DumpLine(s, "chosenkingdom"), std::nullopt);  // names are exact
  EXPECT_EQ(DumpLine(s, "Army"), std::nullopt);           // a kingdom's part is no field
}

TEST(DriverDump, EveryFieldAnswersUnderItsOwnName) {
  GameState s;
  std::set<std::string_view> seen;
  for (const DumpField& f : DumpFields()) {
    // Every listed name must be unique and must produce a line that starts with "Name = " and has
    // something after it.
    EXPECT_TRUE(seen.insert(f.Name).second) << "listed twice: " << f.Name;
    const std::string line = DumpLine(s, f.Name).value_or("");
    EXPECT_EQ(line.rfind(std::string(f.Name) + " = ", 0), 0u) << f.Name;
    EXPECT_GT(line.size(), f.Name.size() + 3) << f.Name;
  }
}

TEST(DriverCommand, LinesSplitIntoVerbAndRestAsItStands) {
  EXPECT_EQ(ParseLine(""), std::nullopt);
  EXPECT_EQ(ParseLine("   "), std::nullopt);
  EXPECT_EQ(ParseLine("\r"), std::nullopt);
  // A line starting with # is a comment and yields no command.
  EXPECT_EQ(ParseLine("# click Command1"), std::nullopt);
  auto c = ParseLine("type TestSpell  Gale \r");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Verb, "type");
  // The trailing carriage return is removed, but the doubled and trailing blanks stay in Rest as
  // typed.
  EXPECT_EQ(c->Rest, "TestSpell  Gale ");
  c = ParseLine("start");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Verb, "start");
  EXPECT_EQ(c->Rest, "");
  // A blank before the verb is not a comment or a blank line: it is a mistake
  // the session reports as an unknown command.
  c = ParseLine(" click Command1");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Verb, "");
}

TEST(DriverCommand, WordsAreSeparatedBySingleBlanks) {
  EXPECT_EQ(SplitWords(""), std::vector<std::string>{});
  EXPECT_EQ(SplitWords("Card[1] Deal1 5 5"), (std::vector<std::string>{"Card[1]", "Deal1", "5", "5"}));
  // A doubled, trailing or leading blank rejects the whole text instead of producing empty words.
  EXPECT_EQ(SplitWords("Card[1]  Deal1"), std::nullopt);
  EXPECT_EQ(SplitWords("Command1 "), std::nullopt);
  EXPECT_EQ(SplitWords(" Command1"), std::nullopt);

  // Only the first blank splits; everything after it is the text, blanks included.
  NameAndText nt = SplitNameText("Combo2 Mice in the Granary");
  EXPECT_EQ(nt.Name, "Combo2");
  EXPECT_EQ(nt.Text, "Mice in the Granary");
  nt = SplitNameText("TestSpell");
  EXPECT_EQ(nt.Name, "TestSpell");
  EXPECT_EQ(nt.Text, "");
}

TEST(DriverCommand, ControlNamesAndNumbers) {
  auto ref = ParseControlRef("Card2[17]");
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref->Name, "Card2");
  EXPECT_EQ(ref->Index, 17);
  ref = ParseControlRef("Spring");
  ASSERT_TRUE(ref);
  // A bare name parses with index -1.
  EXPECT_EQ(ref->Index, -1);
  // The bracket must close right after one or more digits and must end the text. An index too
  // large, such as 99999, is refused.
  for (const char* bad : {"", "Card[]", "Card[1", "Card1]", "[3]", "Card[-1]", "Card[a]", "Card[1]x",
                          "Card[99999]"})
    EXPECT_EQ(ParseControlRef(bad), std::nullopt) << bad;

  EXPECT_EQ(ParseNumber("4020"), 4020.0);
  EXPECT_EQ(ParseNumber("-2.5"), -2.5);
  // Only plain decimals pass: no sign other than minus, no blanks, and no nan or infinity.
  for (const char* bad : {"", "ten", "1x", "nan", "inf", "+3", " 3", "3 "})
    EXPECT_EQ(ParseNumber(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace qm::driver
