// The race loop: one tick of Tim_Move moves the heroine, the course and the
// roadside scenery, finds the goal, runs the hazards, slows her down and
// advances the clock. Also the course map.

#include "app/form1.h"

#include <cmath>

namespace plomvik {

namespace {

constexpr float SceneDepth = 3615.0f;   // playfield height 4695 less the horizon line 1080
constexpr float SizeOrigin = 1079.0f;   // the top at which a slot is 144 x 180
constexpr float BottomEdge = 4695.0f;
constexpr float TrackLeftBound = 1920.0f;
constexpr float TrackRightBound = 6240.0f;
constexpr int32_t GoalLead = 5000;
constexpr float GoalTop = 3300.0f;
constexpr float MapRange = 8520.0f;     // the strip's width 8895 less the marker's 375

// Sends a roadside slot back to the horizon at the smallest size.
void SendBack(Image& slot, float left)
{
    slot.Height = 144.0f;
    slot.Width = 180.0f;
    slot.Left = left;
    slot.Top = 1080.0f;
}

// The right cycle: tree, green board, dark-blue board, snowman. Other values: no change.
void NextRightPicture(Image& slot, int16_t& next)
{
    switch (next) {
    case 1: slot.Picture = Holder::Ima_Tree; next = 2; break;
    case 2: slot.Picture = Holder::Ima_Kan_Kin; next = 3; break;
    case 3: slot.Picture = Holder::Ima_Kan_Mij; next = 5; break;
    case 5: slot.Picture = Holder::Ima_Daruma; next = 1; break;
    default: break;
    }
}

// The left cycle: tree, green board, dark-blue board, spectators. Other values: no change.
void NextLeftPicture(Image& slot, int16_t& next)
{
    switch (next) {
    case 1: slot.Picture = Holder::Ima_Tree; next = 2; break;
    case 2: slot.Picture = Holder::Ima_Kan_Kin; next = 3; break;
    case 3: slot.Picture = Holder::Ima_Kan_Mij; next = 4; break;
    case 4: slot.Picture = Holder::Ima_Ohen; next = 1; break;
    default: break;
    }
}

// The perspective size of a roadside slot from its top.
void SizeBySight(Image& slot)
{
    const float depth = (slot.Top - SizeOrigin) / SceneDepth;
    slot.Height = depth * 1056.0f + 144.0f;
    slot.Width = depth * 1320.0f + 180.0f;
}

}  // namespace

// One race-loop tick, in this order:
//   1. view scales       2. motion (heroine, Distance, roadside), off-track fall
//   3. roadside sizes    4. recycling of one roadside slot (and the goal sign)
//   5. finish: the only step that ends the tick early
//   6. hazards (HazardStep)
//   7. speed decay: the Figure stop, or the out-of-speed fall
//   8. clock and time limit (ClockStep)
// A fall begun in steps 2 or 6 disables Tim_Move but the tick runs on.
void Form1::Tim_Move_Timer()
{
    const float factor = StepFactor();

    // 1. View scales, before anything moves.
    state.RightViewScale = Ima_View_Right.Top / SceneDepth;
    state.LeftViewScale = Ima_View_Left.Top / SceneDepth;

    // 2. Motion by Stance: 2 glides leftwards, 1 rightwards, anything else moves nothing.
    if (state.Stance == 2 || state.Stance == 1) {
        const float speed = float(state.Speed);
        const float sideways = speed * factor;
        Pic_own.Left = state.Stance == 2 ? Pic_own.Left - sideways : Pic_own.Left + sideways;

        if (state.ButtonState == 2) {
            state.Distance = state.Distance + state.Speed;
        } else {
            // The product is single precision (50 x 0.83f is 41.5); the sum is exact
            // in double and rounds half to even.
            const float glide = speed * state.GlideFactor;
            state.Distance = int32_t(std::nearbyint(double(state.Distance) + double(glide)));
        }

        const float right = speed * state.RightViewScale * factor;
        Ima_View_Right.Left = Ima_View_Right.Left + right;
        Ima_View_Right.Top = Ima_View_Right.Top + right;

        Ima_View_Left.Left = Ima_View_Left.Left - 1.5f * speed * state.LeftViewScale * factor;
        Ima_View_Left.Top = Ima_View_Left.Top + speed * state.LeftViewScale * factor;

        const bool offTrack = state.Stance == 2 ? Pic_own.Left < TrackLeftBound : Pic_own.Left > TrackRightBound;
        if (offTrack) {
            BeginFall(2);  // Speed keeps its value; the tick goes on
        }
    }

    // 3. Perspective sizes, every tick, the right slot first.
    SizeBySight(Ima_View_Right);
    SizeBySight(Ima_View_Left);

    // 4. Recycling: at most one slot per tick, the right one first; the goal
    //    sign is placed only when the right slot goes back.
    if (Ima_View_Right.Top > BottomEdge) {
        SendBack(Ima_View_Right, 4800.0f);
        if (state.Distance < state.CourseLength - GoalLead) {
            NextRightPicture(Ima_View_Right, state.NextRightView);
        } else {
            state.GoalPlaced = 1;
            Ima_View_Right.Picture = Holder::Ima_Goal;
        }
    } else if (Ima_View_Left.Top > BottomEdge) {
        SendBack(Ima_View_Left, 4000.0f);
        NextLeftPicture(Ima_View_Left, state.NextLeftView);
    }

    // 5. Finish: hand over to Tim_Ending; no hazards, decay or clock in this tick.
    if (state.GoalPlaced == 1 && Ima_View_Right.Top >= GoalTop) {
        state.InputMode = 2;
        state.EndingStep = 1;
        Tim_Ending.Enabled = true;
        Tim_Wait.Enabled = false;
        Tim_Move.Enabled = false;
        return;
    }

    // 6. Hazards.
    HazardStep();
    // FallStep 6 here means the hazard step has just hit an ice hole: a hit
    // disables Tim_Move and locks input until the hole's sequence is past step 6.
    // She is hidden until step 7 of that sequence shows her again.
    const bool holeHit = state.FallStep == 6;

    // 7. Speed decay.
    state.Speed = int16_t(state.Speed - 1);
    if (state.Speed <= 0) {
        if (mnuFigure.Checked) {
            Pic_own.SetPicture(Holder::Pic_Idol);
            state.Stance = 0;
            state.Speed = 0;
        } else {
            // Mended: after a hole hit the hole's own sequence keeps FallStep 6,
            // or she would stay hidden for good; the other effects are the same.
            BeginFall(holeHit ? 6 : 3);
        }
        Tim_Wait.Enabled = false;
        Tim_Idol.Enabled = true;
        Tim_Move.Enabled = false;
    }

    // 8. Clock.
    ClockStep();
}

// The course map: the marker's left follows Distance, not limited to the strip.
void Form1::Tim_Map_Timer()
{
    if (state.CourseLength == 0) return;  // before start-up has loaded a level
    Pic_Map_own.Left = float(double(state.Distance) / double(state.CourseLength) * double(MapRange));
}

float Form1::StepFactor() const { return state.ButtonState == 2 ? 1.0f : state.GlideFactor; }

}  // namespace plomvik
