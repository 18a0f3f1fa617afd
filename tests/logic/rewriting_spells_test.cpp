/*
 * Checks the spells that rewrite other queue entries instead of changing figures: the link spells,
 * which move one side's entries along their suit; Lightning Rod; and Negate All Enemy Magic. The
 * fixture lays a queue and hooks each message box to record the queue at that moment. Each test
 * resolves a spell and compares names, caster codes, boxes, captions and SpellBusy. Link spells
 * show one box titled with their name, rename only after it, and set no wait. Lightning Rod and
 * Negate announce in the spell box instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spell_queue_fixture.h"

namespace qm {
namespace {

using test::Queued;

struct RewritingSpellsTest : test::SpellQueueFixture, ::testing::Test {
  // What the queue held while each message box was up.
  std::vector<std::vector<Queued>> queueAtBox;
  // Number of entries Lay wrote; Entries, Names and ExpectRestEmpty work from it.
  int laidOut = 0;

  void Lay(const std::vector<Queued>& entries) {
    // Clears all 80 positions first, so entries from an earlier case in the same loop cannot leak
    // into this one.
    for (int p = 1; p <= 80; ++p) s.SpellQueue(p) = QueueEntry{};
    for (size_t i = 0; i < entries.size(); ++i)
      s.SpellQueue(static_cast<int>(i) + 1) = QueueEntry{entries[i].Name, entries[i].Code};
    laidOut = static_cast<int>(entries.size());
    queueAtBox.clear();
    platform.Boxes.clear();
    // Lay overwrites OnBox, so a test that needs its own hook must install it after calling Lay.
    platform.OnBox = [this](const std::string&) { queueAtBox.push_back(Entries(laidOut)); };
  }
  // Nothing beyond the entries laid out was written.
  void ExpectRestEmpty() {
    for (int p = laidOut + 1; p <= 80; ++p) {
      EXPECT_TRUE(s.SpellQueue(p).Name.IsBlank()) << p;
      EXPECT_TRUE(s.SpellQueue(p).CasterCode.IsBlank()) << p;
    }
  }
};

struct LinkCase {
  std::string spell;
  int code;
  std::vector<Queued> before;
  std::vector<std::string> after;
};

TEST_F(RewritingSpellsTest, LinkSpellsMoveOneSideOneStepAfterTheirMessageBox) {
  // Wood Feeds Fire by code 1 moves only player 1's fire entries one step: Forest Fire 1 to Forge
  // Fire, and Wall of Fire 1 to Fire In the Hearts. Forest Fire 3, the rogue entry and the top
  // Drought stay. Wind Vortex by 3 moves Gale 3 to Tornado, and Whirlwind 3 and Control Weather 3
  // to Blizzard, while Breeze 2 stays.
  const LinkCase cases[] = {
      // One step per spell, the caster's own side only; the suit's tier 3
      // stays under this one raising spell alone.
      {"Wood Feeds Fire", 1,
       {{"Wood Feeds Fire", 1}, {"Forest Fire", 1}, {"Forest Fire", 3}, {"Fire Melts Metal", 1},
        {"Wall of Fire", 1}, {"Fire In the Hearts", -1}, {"Drought", 1}},
       {"Wood Feeds Fire", "Forge Fire", "Forest Fire", "Fire Melts Metal", "Fire In the Hearts",
        "Fire In the Hearts", "Drought"}},
      // Several tiers at once; the suit's top and the link spells stay.
      {"Wind Vortex", 3,
       {{"Gale", 3}, {"Wind Vortex", 3}, {"Breeze", 2}, {"Thunder Storm", 2}, {"Whirlwind", 3},
        {"Control Weather", 3}, {"Wind Erodes Earth", 2}, {"Persistent Winds", 3},
        {"Tornado", 3}, {"Blizzard", 2}, {"Gale", 1}},
       {"Tornado", "Wind Vortex", "Breeze", "Tornado", "Blizzard", "Blizzard",
        "Persistent Winds", "Persistent Winds", "Tornado", "Blizzard", "Gale"}},
      // The other raising spells lift their suit's tier 3.
      {"Earth produces Metal", 2,
       {{"Metal Cuts Wood", 2}, {"Iron Knight", 3}, {"Metal Cuts Wood", 1}},
       {"Metal Forge", "Negate All Enemy Magic", "Metal Cuts Wood"}},
      {"Fire produces Ash", 1,
       {{"Earth Stops Water", 1}, {"Golem", 1}, {"Earthquake", 1}, {"Golem", 3}},
       {"Fortify", "Earthquake", "Earthquake", "Golem"}},
      {"Water Nourishes Wood", 1,
       {{"Wood Blocks Air", 1}, {"Branch Soldier", 1}, {"Weeds", 2}},
       {"Weeds", "Woodland Aid", "Weeds"}},
      {"Metal Supports Water", 3,
       {{"Water Extinguishes Fire", 3}, {"Heavy Rain Storm", 2}, {"Flash Flood", 3}},
       {"Fog", "Flash Flood", "Flash Flood"}},
      // Lowering spells strike the opponent's side only; Wind Erodes Earth
      // reaches its suit's tier 4 and jumps Earth Tide.
      {"Wind Erodes Earth", 1,
       {{"Fortify", 3}, {"Golem", 3}, {"Earth Tide", 3}, {"Earthquake", 2}, {"Fortify", 1},
        {"Rich Earth", 2}},
       {"Earth Stops Water", "Mountain", "Earth Tide", "Golem", "Fortify", "Fortify"}},
      {"Wood Blocks Air", 1,
       {{"Thunder Storm", 3}, {"Gale", 3}, {"Blizzard", 2}, {"Persistent Winds", 3},
        {"Blizzard", 1}},
       {"Thunder Storm", "Thunder Storm", "Tornado", "Whirlwind", "Blizzard"}},
      {"Water Extinguishes Fire", 2,
       {{"Forest Fire", 1}, {"Forge Fire", 1}, {"Drought", 1}, {"Drought", 2}},
       {"Forest Fire", "Forest Fire", "Fire In the Hearts", "Drought"}},
      {"Metal Cuts Wood", 3,
       {{"Weeds", 1}, {"Quicken Growth", 1}, {"Woodland Aid", 1}, {"Woodland Aid", -1}},
       {"Weeds", "Weeds", "Branch Soldier", "Woodland Aid"}},
      {"Fire Melts Metal", 1,
       {{"Metal Forge", 3}, {"Negate All Enemy Magic", 3}, {"Gold in the Rivers", 2}},
       {"Metal Forge", "Iron Knight", "Metal Forge"}},
      // "Discover Mines" goes wherever the map sends it.
      {"Fire produces Ash", 1, {{"Discover Mines", 1}}, {"Mountain"}},
      {"Earth produces Metal", 1, {{"Discover Mines", 1}}, {"Walls of Steel"}},
      {"Wind Erodes Earth", 1, {{"Discover Mines", 3}}, {"Rich Earth"}},
      {"Fire Melts Metal", 3, {{"Discover Mines", 1}}, {"Shatter Steel"}},
      // Earth Stops Water lowers a different suit for each player.
      {"Earth Stops Water", 1,
       {{"Woodland Aid", 3}, {"Flash Flood", 3}, {"Woodland Aid", 1}},
       {"Branch Soldier", "Flash Flood", "Woodland Aid"}},
      {"Earth Stops Water", 2,
       {{"Woodland Aid", 1}, {"Flash Flood", 1}, {"Flash Flood", 3}},
       {"Woodland Aid", "Heavy Rain Storm", "Flash Flood"}},
      {"Earth Stops Water", 3,
       {{"Create Moats and Wetlands", 1}, {"Woodland Aid", 1}},
       {"Fog", "Woodland Aid"}},
      // A box even when nothing on that side is on the map.
      {"Metal Cuts Wood", 1, {{"Gale", 3}, {"Woodland Aid", 1}}, {"Gale", "Woodland Aid"}},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.spell + " by code " + std::to_string(c.code));
    Lay(c.before);
    Resolve(c.spell, c.code);
    // Exactly one message box, whose text is the spell name.
    EXPECT_EQ(platform.Boxes, std::vector<std::string>{c.spell});
    ASSERT_EQ(queueAtBox.size(), 1u);
    // The snapshot equals the laid queue, so names change only after the box returns.
    EXPECT_EQ(queueAtBox[0], c.before) << "renamed before the box was closed";
    EXPECT_EQ(Names(laidOut), c.after);
    for (int p = 1; p <= laidOut; ++p)
      EXPECT_EQ(s.SpellQueue(p).CasterCode.Num(), c.before[p - 1].Code) << p;
    ExpectRestEmpty();
    // A link spell has no announcement and sets no wait.
    EXPECT_EQ(s.SpellBusy, 0);
    EXPECT_FALSE(w.SpellBox.Visible);
    EXPECT_FALSE(w.SpellEarthTideEffect.Visible);
  }
}

TEST_F(RewritingSpellsTest, RogueCastersAndNearMissNamesRenameNothingAndShowNoBox) {
  const std::vector<Queued> queue = {{"Forest Fire", 1}, {"Forest Fire", 3}, {"Woodland Aid", 1},
                                     {"Woodland Aid", 3}, {"Gale", -1}, {"Gale", -2}};
  struct Case {
    std::string spell;
    int code;
  };
  // Negative and zero caster codes, and names that differ only in case or by a trailing space, are
  // ignored: no box, no rename and no wait.
  const Case cases[] = {
      {"Wood Feeds Fire", -1},  {"Wood Feeds Fire", -2}, {"Metal Cuts Wood", -2},
      {"Earth Stops Water", -1}, {"Wind Vortex", -1},    {"Wood Blocks Air", -2},
      {"Metal cuts wood", 1},   {"Wood Feeds Fire ", 1}, {"Wood Feeds Fire", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spell + " by code " + std::to_string(c.code));
    Lay(queue);
    Resolve(c.spell, c.code);
    EXPECT_TRUE(platform.Boxes.empty());
    EXPECT_EQ(Entries(laidOut), queue);
    EXPECT_EQ(s.SpellBusy, 0);
  }
}

TEST_F(RewritingSpellsTest, RogueEntriesAreNeverMoved) {
  Lay({{"Gale", -1}, {"Gale", -2}, {"Gale", 3}});
  Resolve("Wind Vortex", 3);
  Resolve("Wood Blocks Air", 1);
  // Wind Vortex by 3 raises Gale 3 to Tornado, then Wood Blocks Air by 1 lowers it to Persistent
  // Winds. Both negative entries stay Gale through both spells.
  EXPECT_EQ(Names(3), (std::vector<std::string>{"Gale", "Gale", "Persistent Winds"}));
}

TEST_F(RewritingSpellsTest, RaisedEntryActsUnderItsNewName) {
  Lay({{"Earth produces Metal", 1}, {"Iron Knight", 1}, {"Gale", 3}, {"Gale", 1}});
  Resolve("Earth produces Metal", 1);
  ASSERT_EQ(s.SpellQueue(2).Name.Text(), "Negate All Enemy Magic");
  // Resolving the raised entry under its new name makes Negate act for code 1. It blanks the code
  // 3 Gale's name but keeps code 3.
  Resolve(s.SpellQueue(2).Name.Text(), s.SpellQueue(2).CasterCode.Num());
  EXPECT_EQ(Names(4), (std::vector<std::string>{"Earth produces Metal", "Negate All Enemy Magic",
                                                "", "Gale"}));
  EXPECT_EQ(s.SpellQueue(3).CasterCode.Num(), 3);
}

TEST_F(RewritingSpellsTest, LightningRodTurnsTheOpponentsStormsToRain) {
  struct Case {
    int code;
    std::vector<std::string> boxes;
    int grain1, grain2;
    std::string caption;
    std::vector<std::string> after;
  };
  // The last entry differs from Thunder Storm only in case and is never converted.
  const std::vector<Queued> queue = {{"Lightning Rod", 0},  {"Thunder Storm", 1},
                                     {"Thunder Storm", 3},  {"Thunder Storm", 2},
                                     {"Thunder Storm", -1}, {"Thunder Storm", -2},
                                     {"Thunder storm", 3}};
  // Code 1 raises kingdom 1's grain from 20 to 24 with no box and turns the code 2 and 3 storms to
  // Rain. Codes 2 and 3 show a Lightning Rod box, feed kingdom 2 and turn the code 1 storm to
  // Rain.
  const Case cases[] = {
      {1, {}, 24, 20, "Player1 casts \r\nLightning Rod",
       {"Lightning Rod", "Thunder Storm", "Rain", "Rain", "Thunder Storm", "Thunder Storm",
        "Thunder storm"}},
      {3, {"Lightning Rod"}, 20, 24, "Player2 casts \r\nLightning Rod",
       {"Lightning Rod", "Rain", "Thunder Storm", "Thunder Storm", "Thunder Storm",
        "Thunder Storm", "Thunder storm"}},
      {2, {"Lightning Rod"}, 20, 24, "Player2 casts \r\nLightning Rod",
       {"Lightning Rod", "Rain", "Thunder Storm", "Thunder Storm", "Thunder Storm",
        "Thunder Storm", "Thunder storm"}},
      // A rogue rod feeds its own kingdom and protects nobody.
      {-2, {}, 20, 24, "Player-2 Kingdom is struck by a rogueLightning Rod",
       {"Lightning Rod", "Thunder Storm", "Thunder Storm", "Thunder Storm", "Thunder Storm",
        "Thunder Storm", "Thunder storm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    std::vector<Queued> laid = queue;
    laid[0].Code = c.code;
    Lay(laid);
    k1.Grain = 20;
    k2.Grain = 20;
    w.SpellBox.Visible = false;
    bool boxOverSpellBox = false;
    // Set after Lay so it replaces Lay's hook. It also records whether the spell box was already
    // up when the message box appeared.
    platform.OnBox = [&](const std::string&) {
      boxOverSpellBox = w.SpellBox.Visible;
      queueAtBox.push_back(Entries(laidOut));
    };
    Resolve("Lightning Rod", c.code);
    EXPECT_EQ(platform.Boxes, c.boxes);
    if (!c.boxes.empty()) {
      EXPECT_TRUE(boxOverSpellBox);
      // As with link spells, the storms are renamed only after the box closes.
      EXPECT_EQ(queueAtBox[0], laid) << "renamed before the box was closed";
    }
    EXPECT_EQ(k1.Grain, c.grain1);
    EXPECT_EQ(k2.Grain, c.grain2);
    EXPECT_EQ(w.SpellName.Text, c.caption);
    EXPECT_EQ(w.SpellDesc.Text,
              "Any further Thunder Storms on your kingdom this season will be turned to rain "
              "storms instead.");
    EXPECT_TRUE(w.SpellBox.Visible);
    EXPECT_EQ(s.SpellBusy, 1);
    EXPECT_EQ(Names(laidOut), c.after);
    ExpectRestEmpty();
  }
}

TEST_F(RewritingSpellsTest, NegateBlanksTheOpponentsNamesAndKeepsTheirCodes) {
  struct Case {
    int code;
    std::vector<Queued> after;
  };
  // Code 1 blanks the names of the code 2 and 3 entries, and code 3 blanks code 1's, with every
  // code kept. Rogue entries keep their names in each case, and the rogue caster -1 blanks
  // nothing.
  const Case cases[] = {
      {1,
       {{"Negate All Enemy Magic", 1}, {"", 3}, {"Gale", 1}, {"Breeze", -2}, {"", 2}, {"Fog", -1}}},
      {3,
       {{"Negate All Enemy Magic", 3}, {"Gale", 3}, {"", 1}, {"Breeze", -2}, {"Gale", 2},
        {"Fog", -1}}},
      {-1,
       {{"Negate All Enemy Magic", -1}, {"Gale", 3}, {"Gale", 1}, {"Breeze", -2}, {"Gale", 2},
        {"Fog", -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    Lay({{"Negate All Enemy Magic", c.code}, {"Gale", 3}, {"Gale", 1}, {"Breeze", -2},
         {"Gale", 2}, {"Fog", -1}});
    w.SpellBox.Visible = false;
    Resolve("Negate All Enemy Magic", c.code);
    // Negate shows no message box; it announces in the spell box and sets SpellBusy to 1.
    EXPECT_TRUE(platform.Boxes.empty());
    EXPECT_TRUE(w.SpellBox.Visible);
    EXPECT_EQ(s.SpellBusy, 1);
    EXPECT_EQ(w.SpellDesc.Text,
              "Using the spirit of metal all spells you opponent tries to use are rendered "
              "useless.");
    EXPECT_EQ(Entries(laidOut), c.after);
    ExpectRestEmpty();
  }
}

}  // namespace
}  // namespace qm
