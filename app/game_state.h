#pragma once
// The race screen's one state record and the two constant tables that feed it.

#include <cstdint>

namespace plomvik {

// Fields in their declared order; flags hold -1 when set and 0 when clear.
struct GameState {
    int16_t Speed = 0;
    int16_t Charge = 0;
    int16_t InputMode = 0;     // 1 strokes accepted, 2 locked
    int16_t ButtonState = 0;   // 1 fresh, 2 released, 3 held
    int16_t Stance = 0;        // 0 standing, 1 gliding rightwards, 2 leftwards
    int16_t FallStep = 0;
    int16_t FallTicks = 0;
    float RightViewScale = 0;
    float LeftViewScale = 0;
    int16_t NextRightView = 0;
    int16_t NextLeftView = 0;
    int16_t MaxSpeed = 0;
    int16_t ChargeStep = 0;
    float GlideFactor = 0;
    int32_t Distance = 0;
    float RaceTime = 0;        // clock ticks, shown as tenths
    int16_t GoalPlaced = 0;
    int16_t SegmentLength = 0;
    int16_t Level = 0;
    int32_t CourseLength = 0;
    int16_t OpeningStep = 0;
    int16_t EndingStep = 0;
    int16_t PlayCount = 0;
    int16_t SpeedBonus = 0;
    int16_t GreatStep = 0;
    int16_t TimeLimit = 0;
    int16_t HazardKinds = 0;
    int16_t RecordsChanged = 0;
    int16_t ExcellentBeginner = 0;
    int16_t ExcellentIntermediate = 0;
    int16_t ExcellentAdvanced = 0;
    int16_t HazardTable[36] = {};
    float HazardScale = 0;
    float HazardDrift = 0;
    int16_t HazardTested = 0;
};

constexpr int16_t FlagSet = -1;
constexpr int16_t FlagClear = 0;

struct ShoeProfile {
    const char* CodeLetter;
    int16_t MaxSpeed;
    int16_t ChargeStep;
    float GlideFactor;
};

// Figure, Hockey, High speed, Super.
inline constexpr ShoeProfile FigureShoes{"f", 200, 8, 1.0f};
inline constexpr ShoeProfile HockeyShoes{"h", 250, 8, 0.83f};
inline constexpr ShoeProfile HispeedShoes{"p", 300, 13, 0.67f};
inline constexpr ShoeProfile SuperShoes{"s", 350, 20, 0.5f};

struct LevelProfile {
    int16_t Level;
    int32_t CourseLength;
    int16_t SegmentLength;
    int16_t TimeLimit;
    int16_t HazardKinds;
    int16_t Excellent;  // rating thresholds in clock ticks
    int16_t VeryGood;
    int16_t Good;
};

inline constexpr LevelProfile BeginnerLevel{1, 100000, 10000, 2000, 3, 650, 750, 950};
inline constexpr LevelProfile IntermediateLevel{2, 140000, 8000, 2000, 5, 700, 800, 1000};
inline constexpr LevelProfile AdvancedLevel{3, 180000, 6000, 2000, 6, 750, 850, 1050};

// Indexed by Level - 1.
inline constexpr LevelProfile LevelProfiles[3] = {BeginnerLevel, IntermediateLevel, AdvancedLevel};

// The rating thresholds of a level 1..3; levels outside that range have none.
inline const LevelProfile* ProfileOfLevel(int level)
{
    return (level >= 1 && level <= 3) ? &LevelProfiles[level - 1] : nullptr;
}

}  // namespace plomvik
