// Loading controllers and clips from JSON: a complete document, the shipped fighter assets, and
// clear errors for broken documents.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/platform/Application.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

// Serves as the fixture for the first test, with entries placed so that a loader's shortcuts would
// show. The default state is the second one rather than the first, Walk plays the clip named
// "Idle" so state and clip names cannot be confused, Empty has no clip, and the events of Punch
// are listed at 0.3, 0.1 and 0.2 s so that only a sorting loader passes. Changing the order of
// states or parameters breaks the checks below, which index by position.
const char* kController = R"({
  "name": "Test",
  "parameters": [ { "name": "Speed", "type": "float", "default": 0.5 }, { "name": "Grounded", "type": "bool", "default": true },
                  { "name": "Combo", "type": "int", "default": 2 }, { "name": "Punch", "type": "trigger" } ],
  "defaultState": "Walk",
  "states": [ { "name": "Idle", "clip": "Idle", "loop": true }, { "name": "Walk", "clip": "Idle", "speed": 2, "loop": true },
              { "name": "Punch", "clip": "Punch" }, { "name": "Empty" } ],
  "transitions": [
    { "from": "*", "to": "Punch", "conditions": [ { "parameter": "Punch", "mode": "if" } ], "duration": 0.1 },
    { "from": "Idle", "to": "Walk", "conditions": [ { "parameter": "Speed", "mode": "greater", "threshold": 0.1 },
                                                    { "parameter": "Combo", "mode": "notEquals", "threshold": 3 } ] },
    { "from": "Punch", "to": "Idle", "exitTime": 0.9 } ],
  "clips": {
    "Idle": { "length": 1, "tracks": { "Spine": [ { "time": 0, "euler": [0, 0, 0] }, { "time": 1, "euler": [10, 0, 0] } ] } },
    "Punch": { "length": 0.4, "events": [ { "time": 0.3, "function": "Ready" }, { "time": 0.1, "function": "PlaySFX", "arg": "Hit" },
                                          { "time": 0.2, "function": "CamShake", "arg": 0.25 } ] } }
})";

}  // namespace

// Checks the loaded controller field by field. Parameters and states are read by their position in
// the document, while transitions are reached through FindState, because they refer to states by
// index.
TEST(AnimatorController_FromJson, ReadsParametersStatesTransitionsAndClips) {
    auto r = AnimatorController::FromJson(kController);
    // Stops the test here on failure, since the next line dereferences the asset. The loader's own
    // error text is printed as the reason.
    ASSERT_TRUE(r.ok()) << r.error;
    const AnimatorController& c = *r.asset;
    EXPECT_EQ(c.name, "Test");
    // Sizes are asserted before any element is read, so a short list ends the test instead of
    // reading past its end.
    ASSERT_EQ(c.parameters.size(), 4u);
    EXPECT_EQ(c.parameters[0].type, AnimatorParameterType::Float);
    EXPECT_FLOAT_EQ(c.parameters[0].defaultFloat, 0.5f);
    EXPECT_TRUE(c.parameters[1].defaultBool);
    EXPECT_EQ(c.parameters[2].defaultInt, 2);
    EXPECT_EQ(c.parameters[3].type, AnimatorParameterType::Trigger);

    ASSERT_EQ(c.states.size(), 4u);
    // The default state is kept as an index. Walk has index 1, so falling back to the first state
    // would not pass.
    EXPECT_EQ(c.defaultState, c.FindState("Walk"));
    EXPECT_FLOAT_EQ(c.states[1].speed, 2.0f);
    EXPECT_TRUE(c.states[1].loop);
    // Punch has no "loop" key in the document, so this pins the default: a state plays once unless
    // it asks to loop.
    EXPECT_FALSE(c.states[2].loop);
    EXPECT_FLOAT_EQ(c.states[3].clip->length, 1.0f);  // a state without a clip holds for 1 s

    // A transition from "*" belongs to no single state and is stored in a list of its own. Its
    // target is still an index into the states.
    ASSERT_EQ(c.anyStateTransitions.size(), 1u);
    EXPECT_EQ(c.anyStateTransitions[0].to, c.FindState("Punch"));
    EXPECT_FLOAT_EQ(c.anyStateTransitions[0].duration, 0.1f);
    // The outer list runs parallel to the states, so the index of the source state selects its
    // outgoing transitions. FindState returns a signed index, hence the cast.
    const auto& fromIdle = c.stateTransitions[static_cast<size_t>(c.FindState("Idle"))];
    ASSERT_EQ(fromIdle.size(), 1u);
    ASSERT_EQ(fromIdle[0].conditions.size(), 2u);
    EXPECT_EQ(fromIdle[0].conditions[1].mode, AnimatorConditionMode::NotEquals);
    // Whether there is an exit time is kept in a separate flag. This transition leaves "exitTime"
    // out and is guarded by its two conditions alone, while the one from Punch below has an exit
    // time and no conditions.
    EXPECT_FALSE(fromIdle[0].hasExitTime);
    const auto& fromPunch = c.stateTransitions[static_cast<size_t>(c.FindState("Punch"))];
    ASSERT_EQ(fromPunch.size(), 1u);
    EXPECT_TRUE(fromPunch[0].hasExitTime);
    EXPECT_FLOAT_EQ(fromPunch[0].exitTime, 0.9f);

    // Events come sorted by time with their arguments typed.
    const AnimationClip& punch = *c.states[2].clip;
    ASSERT_EQ(punch.events.size(), 3u);
    EXPECT_EQ(punch.events[0].functionName, "PlaySFX");
    // any_cast throws when the held type differs, so these lines check the type as well as the
    // value: JSON text must arrive as std::string and a JSON number as float, not double.
    EXPECT_EQ(std::any_cast<std::string>(punch.events[0].messageArgument()), "Hit");
    EXPECT_FLOAT_EQ(std::any_cast<float>(punch.events[1].messageArgument()), 0.25f);
    // Ready, last at 0.3 s, has no "arg" in the document, and that must give an empty std::any
    // rather than an empty string or a zero.
    EXPECT_FALSE(punch.events[2].messageArgument().has_value());
}

// Runs a table of faulty documents, each with a fragment its error must contain. Many fragments
// include the path to the bad value, such as transitions[0].to, so an error has to say where the
// fault is and not only that there is one. The rest of a document should stay valid, or another
// check may answer first: the transition to nowhere carries an exit time so that its missing
// target is reported and not a missing guard.
TEST(AnimatorController_FromJson, BrokenDocumentsGiveClearErrors) {
    struct Case {
        const char* what;
        std::string doc;
        const char* errorPart;
    } cases[] = {
        {"not JSON", "{ \"states\": [", "not valid JSON"},
        {"not an object", "[1, 2]", "must be a JSON object"},
        {"no states", R"({ "parameters": [] })", "states: missing"},
        {"empty states", R"({ "states": [] })", "at least one state"},
        {"state twice", R"({ "states": [ { "name": "A" }, { "name": "A" } ] })", "state 'A' is defined twice"},
        {"state named like any state", R"({ "states": [ { "name": "*" } ] })", "cannot name a state"},
        {"unknown clip", R"({ "states": [ { "name": "A", "clip": "Nope" } ] })", "no clip named 'Nope'"},
        {"unknown parameter type",
         R"({ "parameters": [ { "name": "p", "type": "double" } ], "states": [ { "name": "A" } ] })",
         "unknown type 'double'"},
        {"parameter twice",
         R"({ "parameters": [ { "name": "p", "type": "bool" }, { "name": "p", "type": "int" } ], "states": [ { "name": "A" } ] })",
         "parameter 'p' is defined twice"},
        {"int with a fraction",
         R"({ "parameters": [ { "name": "p", "type": "int", "default": 1.5 } ], "states": [ { "name": "A" } ] })",
         "whole number"},
        {"trigger with a default",
         R"({ "parameters": [ { "name": "p", "type": "trigger", "default": true } ], "states": [ { "name": "A" } ] })",
         "a trigger has no default"},
        {"unknown default state", R"({ "states": [ { "name": "A" } ], "defaultState": "B" })", "no state named 'B'"},
        {"transition to nowhere",
         R"({ "states": [ { "name": "A" } ], "transitions": [ { "from": "A", "to": "B", "exitTime": 1 } ] })",
         "transitions[0].to: no state named 'B'"},
        {"transition without guard",
         R"({ "states": [ { "name": "A" }, { "name": "B" } ], "transitions": [ { "from": "A", "to": "B" } ] })",
         "transitions[0]: needs conditions or an exit time"},
        {"condition on an unknown parameter",
         R"({ "states": [ { "name": "A" } ], "transitions": [ { "from": "A", "to": "A", "conditions": [ { "parameter": "x", "mode": "if" } ] } ] })",
         "no parameter named 'x'"},
        {"mode that does not fit the type",
         R"({ "parameters": [ { "name": "f", "type": "float" } ], "states": [ { "name": "A" } ],
             "transitions": [ { "from": "A", "to": "A", "conditions": [ { "parameter": "f", "mode": "equals", "threshold": 1 } ] } ] })",
         "'equals' does not apply to the float 'f'"},
        {"missing threshold",
         R"({ "parameters": [ { "name": "f", "type": "float" } ], "states": [ { "name": "A" } ],
             "transitions": [ { "from": "A", "to": "A", "conditions": [ { "parameter": "f", "mode": "greater" } ] } ] })",
         "conditions[0].threshold: missing"},
        {"negative duration",
         R"({ "states": [ { "name": "A" } ], "transitions": [ { "from": "A", "to": "A", "exitTime": 1, "duration": -1 } ] })",
         "duration: cannot be negative"},
        {"wrong field type", R"({ "states": [ { "name": "A", "loop": "yes" } ] })",
         "states[0].loop: expected true or false"},
        {"clip key past its end",
         R"({ "states": [ { "name": "A", "clip": "C" } ], "clips": { "C": { "length": 0.5, "tracks": { "J": [ { "time": 0.7, "euler": [0, 0, 0] } ] } } } })",
         "clip 'C': length: a key or event at 0.7"},
        {"clip key without euler",
         R"({ "states": [ { "name": "A", "clip": "C" } ], "clips": { "C": { "length": 1, "tracks": { "J": [ { "time": 0.1 } ] } } } })",
         "clip 'C': tracks.J[0].euler: missing"},
        {"euler of two numbers",
         R"({ "states": [ { "name": "A", "clip": "C" } ], "clips": { "C": { "tracks": { "J": [ { "time": 0.1, "euler": [1, 2] } ] } } } })",
         "expected an array of 3 numbers"},
        {"event argument of a wrong type",
         R"({ "states": [ { "name": "A", "clip": "C" } ], "clips": { "C": { "length": 1, "events": [ { "time": 0.1, "function": "F", "arg": [1] } ] } } })",
         "events[0].arg: expected a string or a number"},
        {"event without a function",
         R"({ "states": [ { "name": "A", "clip": "C" } ], "clips": { "C": { "length": 1, "events": [ { "time": 0.1, "function": "" } ] } } })",
         "events[0].function"},
        {"clip of no length", R"({ "states": [ { "name": "A", "clip": "C" } ], "clips": { "C": { } } })",
         "longer than 0 seconds"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to the message of a failed check, as every case fails on the same
        // source lines.
        SCOPED_TRACE(c.what);
        auto r = AnimatorController::FromJson(c.doc);
        // These are EXPECT checks, so one failing case does not keep the later ones from running.
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
    }
}

// Loads the real assets by bare name and checks only what is named here: a Punch1 state with its
// clip, a hit event and a speed parameter. Renaming any of these in the asset files fails this
// test.
TEST(AnimatorController_Load, ShippedFighterControllerAndClipsLoad) {
    engine::testing::TestEngine t;
    // Ends early with a hint about the environment, which is easier to act on than a failed load
    // of a file under an empty path.
    ASSERT_FALSE(Application::dataPath.empty()) << "RINGSIDE_ASSETS is not set";
    auto r = AnimatorController::Load("Fighter");
    ASSERT_TRUE(r.ok()) << r.error;
    const AnimatorController& c = *r.asset;
    int punch = c.FindState("Punch1");
    // A missing state gives a negative index, which the cast below would turn into a huge one, so
    // it is ruled out first.
    ASSERT_GE(punch, 0);
    const AnimationClip& clip = *c.states[static_cast<size_t>(punch)].clip;
    EXPECT_EQ(clip.name, "Punch1");
    bool hasHitEvent = false;
    // The flag collects over all events, so one match anywhere in the clip is enough and its time
    // does not matter.
    for (const AnimationEvent& e : clip.events) hasHitEvent |= e.functionName == "Check4Hit";
    EXPECT_TRUE(hasHitEvent);
    EXPECT_GE(c.FindParameter("MovementSpeed"), 0);
}

// Covers failures that need real files. Neither document has a "clips" section, so a clip name has
// to be looked up as a file in the clip directory given to LoadFile.
TEST(AnimatorController_Load, MissingFilesAndOutsideNamesFail) {
    // The process id keeps test processes running at the same time out of each other's
    // directories.
    auto dir = std::filesystem::temp_directory_path() / ("anim-load-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "clips");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before LoadFile opens it.
    std::ofstream(dir / "Broken.json") << R"({ "states": [ { "name": "A", "clip": "Gone" } ] })";
    // Seen from the clips directory, "../Broken" leads to the Broken.json written just above. The
    // file exists, so the load has to fail because of the name and not because nothing was found.
    std::ofstream(dir / "Escape.json") << R"({ "states": [ { "name": "A", "clip": "../Broken" } ] })";

    auto missingClip = AnimatorController::LoadFile(dir / "Broken.json", dir / "clips");
    EXPECT_FALSE(missingClip.ok());
    // The error must name the file that was looked for, which is the clip name with .json added.
    EXPECT_NE(missingClip.error.find("Gone.json"), std::string::npos) << missingClip.error;

    auto escape = AnimatorController::LoadFile(dir / "Escape.json", dir / "clips");
    EXPECT_FALSE(escape.ok());
    EXPECT_NE(escape.error.find("not a plain file name"), std::string::npos) << escape.error;

    auto missingFile = AnimatorController::LoadFile(dir / "Nothing.json", dir / "clips");
    EXPECT_FALSE(missingFile.ok());
    EXPECT_NE(missingFile.error.find("no such file"), std::string::npos) << missingFile.error;

    // Load takes a plain name too: a path that climbs out and comes back in is refused, even
    // though "Fighter" itself loads.
    EXPECT_FALSE(AnimatorController::Load("../controllers/Fighter").ok());
    // The checks after the directory is made are all EXPECT, which do not return from the test, so
    // a failed one still reaches this cleanup.
    std::filesystem::remove_all(dir);
}
