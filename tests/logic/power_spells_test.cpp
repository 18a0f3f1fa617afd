/*
 * Checks the power spells, which move waiting spell-queue entries up their family by a number of
 * steps. Each test fills the queue through SpellQueueFixture, resolves a power spell or calls
 * EmpowerSpells directly, reads the names back with Names and checks that caster codes stay as
 * laid. Code 1 belongs to player 1, and codes 2 and 3 to the other side. Rogue, zero and blank
 * codes are never moved. Resolving a power spell also announces it in the spell box and raises the
 * opponent's negative figures to zero.
 */
#include "spells/power_spells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spell_queue_fixture.h"

namespace qm {
namespace {

using test::Queued;

struct PowerSpellsTest : test::SpellQueueFixture, ::testing::Test {};

TEST_F(PowerSpellsTest, EachPowerSpellStrengthensTheCastersWaitingSpellsItsNumberOfSteps) {
  struct Case {
    std::string spell;
    int code;
    std::vector<Queued> before;
    std::vector<std::string> after;
  };
  // Steps per spell, read off the chain Forest Fire, Forge Fire, Granary Burning, City Burning:
  // Spell Power moves one step; Spell Increase, Energize Spell, Equinox and Solstice move two;
  // Spell Enhance moves three.
  const Case cases[] = {
      {"Spell Power", 1, {{"Spell Power", 1}, {"Forest Fire", 1}}, {"Spell Power", "Forge Fire"}},
      {"Spell Increase", 1,
       {{"Spell Increase", 1}, {"Forest Fire", 1}}, {"Spell Increase", "Granary Burning"}},
      {"Energize Spell", 2,
       {{"Energize Spell", 2}, {"Forest Fire", 2}}, {"Energize Spell", "Granary Burning"}},
      {"Equinox", 3, {{"Equinox", 3}, {"Forest Fire", 3}}, {"Equinox", "Granary Burning"}},
      {"Solstice", 1, {{"Solstice", 1}, {"Forest Fire", 1}}, {"Solstice", "Granary Burning"}},
      {"Spell Enhance", 1,
       {{"Spell Enhance", 1}, {"Forest Fire", 1}}, {"Spell Enhance", "City Burning"}},
      // The computer's power leaves player 1's spells alone.
      {"Spell Power", 3,
       {{"Gale", 1}, {"Spell Power", 3}, {"Gale", 1}, {"Gale", 3}},
       {"Gale", "Spell Power", "Gale", "Tornado"}},
      // A family's end stays, whatever the steps; Discover Mines goes on
      // in the metal family.
      {"Spell Enhance", 2,
       {{"Spell Enhance", 2}, {"Thunder Storm", 2}, {"Shatter Steel", 3}, {"Rich Earth", 2},
        {"Flood", 3}, {"Negate All Enemy Magic", 2}},
       {"Spell Enhance", "Tornado", "Iron Knight", "Iron Knight", "Flash Flood",
        "Negate All Enemy Magic"}},
      // No successor: the first spells of each suit, Fire Melts Metal, and
      // the season and time-of-day spells.
      {"Spell Enhance", 1,
       {{"Spell Enhance", 1}, {"Breeze", 1}, {"Fire Melts Metal", 1}, {"Torches", 1},
        {"Growth", 1}, {"Spell Power", 1}, {"Sight", 1}},
       {"Spell Enhance", "Breeze", "Fire Melts Metal", "Torches", "Growth", "Spell Power",
        "Sight"}},
      // Rogue entries belong to no side.
      {"Spell Enhance", 2,
       {{"Spell Enhance", 2}, {"Gale", -2}, {"Forest Fire", -1}, {"Weeds", 2}},
       {"Spell Enhance", "Gale", "Forest Fire", "Tangle Vine"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spell + " by code " + std::to_string(c.code));
    Queue({});
    int p = 1;
    // Entries fill positions 1 up to the case size. Each position's caster code is checked
    // afterwards, so a rename must never touch the code.
    for (const Queued& e : c.before) s.SpellQueue(p++) = QueueEntry{e.Name, e.Code};
    const int count = static_cast<int>(c.before.size());
    Resolve(c.spell, c.code);
    EXPECT_EQ(Names(count), c.after);
    for (int q = 1; q <= count; ++q)
      EXPECT_EQ(s.SpellQueue(q).CasterCode.Num(), c.before[q - 1].Code) << q;
    // Positions past the laid entries, up to 80, must stay blank, so a power spell writes nothing
    // beyond the used part of the queue.
    for (int q = count + 1; q <= 80; ++q) EXPECT_TRUE(s.SpellQueue(q).Name.IsBlank()) << q;
  }
}

TEST_F(PowerSpellsTest, StepsOfSeveralPowerSpellsAddUp) {
  Queue({{"Spell Power", 1}, {"Spell Enhance", 1}, {"Forest Fire", 1}, {"Forest Fire", 3}});
  Resolve("Spell Power", 1);
  Resolve("Spell Enhance", 1);
  // One step from Spell Power plus three from Spell Enhance makes four, so Forest Fire climbs to
  // Wall of Fire. The code 3 Forest Fire is left as it is.
  EXPECT_EQ(Names(4), (std::vector<std::string>{"Spell Power", "Spell Enhance", "Wall of Fire",
                                                 "Forest Fire"}));
}

TEST_F(PowerSpellsTest, AnnouncedInTheBoxStrikingTheOpponentWithNothingButTheFloor) {
  Queue({{"Spell Power", 1}, {"Gale", 1}});
  k1.Grain = -3;
  k2.Grain = -3;
  k2.People = -1;
  w.SpellBox.Visible = false;
  Resolve("Spell Power", 1);
  EXPECT_TRUE(w.SpellBox.Visible);
  EXPECT_FALSE(w.SpellEarthTideEffect.Visible);
  EXPECT_EQ(s.SpellBusy, 1);
  EXPECT_EQ(w.SpellName.Text, "Player1 casts \r\nSpell Power");
  EXPECT_EQ(w.SpellDesc.Text, "Spells Increase in Power");
  // Kingdom 2's negative grain and people are raised to 0 and nothing else changes, while player
  // 1's own -3 grain stays.
  EXPECT_EQ(k2.Grain, 0);
  EXPECT_EQ(k2.People, 0);
  EXPECT_EQ(k1.Grain, -3);
  EXPECT_EQ(s.SpellQueue(2).Name.Text(), "Tornado");
}

TEST_F(PowerSpellsTest, RoguePowerSpellStrengthensItsCastersSideOnItsOwnKingdom) {
  Queue({{"Spell Power", -2}, {"Gale", 3}, {"Gale", -2}, {"Gale", 1}});
  k2.Grain = -3;
  Resolve("Spell Power", -2);
  // The rogue caption joins "rogue" and the spell name with no space between them.
  EXPECT_EQ(w.SpellName.Text, "Player-2 Kingdom is struck by a rogueSpell Power");
  EXPECT_EQ(k2.Grain, 0);
  // A rogue -2 strengthens side two: Gale code 3 becomes Tornado, while Gale -2 and Gale 1 stay.
  EXPECT_EQ(Names(4), (std::vector<std::string>{"Spell Power", "Tornado", "Gale", "Gale"}));
}

TEST_F(PowerSpellsTest, EmpowerSpellsTakesOnlySideOneOrTwo) {
  Queue({{"Gale", 1}, {"Gale", 2}, {"Gale", 3}, {"Gale", -1}, {"Gale", -2}, {"Gale", 0}});
  s.SpellQueue(7) = QueueEntry{"Gale", ""};
  s.SpellQueue(8) = QueueEntry{"Gale", "3"};  // a code written as text counts by its number
  // Sides other than 1 and 2 are ignored, so these four calls change nothing.
  for (int side : {0, 3, -1, -2}) EmpowerSpells(game, side);
  EXPECT_EQ(Names(8), std::vector<std::string>(8, "Gale"));
  EmpowerSpells(game, 2);
  // Side 2 moves codes 2 and 3, including the text "3". A blank code, 0 and the negative codes
  // stay.
  EXPECT_EQ(Names(8), (std::vector<std::string>{"Gale", "Tornado", "Tornado", "Gale", "Gale",
                                                "Gale", "Gale", "Tornado"}));
  EmpowerSpells(game, 1);
  EXPECT_EQ(s.SpellQueue(1).Name.Text(), "Tornado");
}

TEST_F(PowerSpellsTest, EveryFamilyClimbsOneStepPerCallToItsEnd) {
  struct Case {
    std::string start;
    std::vector<std::string> climb;
  };
  const Case cases[] = {
      {"Wind Erodes Earth", {"Persistent Winds", "Persistent Winds"}},
      {"Control Weather", {"Blizzard", "Blizzard"}},
      {"Forest Fire",
       {"Forge Fire", "Granary Burning", "City Burning", "Wall of Fire", "Fire In the Hearts",
        "Drought", "Drought"}},
      {"Metal Cuts Wood",
       {"Metal Forge", "Gold in the Rivers", "Shatter Steel", "Discover Mines", "Walls of Steel",
        "Iron Knight", "Negate All Enemy Magic", "Negate All Enemy Magic"}},
      {"Earth Stops Water", {"Fortify", "Rich Earth", "Discover Mines", "Walls of Steel"}},
      {"Mountain", {"Earth Tide", "Golem", "Earthquake", "Earthquake"}},
      {"Wood Blocks Air",
       {"Weeds", "Quicken Growth", "Wooden Arrows", "Tangle Vine", "Dense Forest",
        "Branch Soldier", "Woodland Aid", "Woodland Aid"}},
      {"Water Extinguishes Fire",
       {"Fog", "Create Moats and Wetlands", "Abundant Stream", "Spoilage", "Flood",
        "Heavy Rain Storm", "Flash Flood", "Flash Flood"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    Queue({{c.start, 1}});
    for (const std::string& next : c.climb) {
      EmpowerSpells(game, 1);
      // Each call moves exactly one step, and at a family's end the name repeats. The earth family
      // carries on into the metal family through Discover Mines.
      EXPECT_EQ(s.SpellQueue(1).Name.Text(), next);
    }
  }
}

}  // namespace
}  // namespace qm
