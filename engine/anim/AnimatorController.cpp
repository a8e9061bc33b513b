/*
 * Reads a controller from JSON and builds its parameters, states and transitions, with names
 * resolved to indices so the animator needs no lookup by name when it evaluates them. Load builds
 * the paths, LoadFile reads the text and supplies clips from a folder, and FromJson runs the parse
 * functions. These go in order, because conditions refer to parameters and transitions to states.
 * A rule that is broken anywhere raises an exception that FromJson turns into a failed result, so
 * a half-built controller does not reach the caller.
 */
#include "engine/anim/AnimatorController.h"

#include <utility>

#include "engine/anim/detail/AssetJson.h"
#include "engine/anim/detail/ClipJson.h"
#include "engine/core/platform/Application.h"

namespace engine {

namespace {

using detail::FailAsset;
using detail::FindMember;
using detail::Json;

// Stands for any state as the source of a transition. parseStates refuses it as a state name, so
// the two cannot be confused.
const char* const kAnyState = "*";

// Builds the position used in error messages: "states" and 2 give "states[2]".
std::string indexed(const char* list, std::size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

// Names must match exactly, including case. FailAsset does not return, which is why no value
// follows it.
AnimatorParameterType parseParameterType(const std::string& type, const std::string& where) {
    if (type == "float") return AnimatorParameterType::Float;
    if (type == "int") return AnimatorParameterType::Int;
    if (type == "bool") return AnimatorParameterType::Bool;
    if (type == "trigger") return AnimatorParameterType::Trigger;
    FailAsset(where + ".type", "unknown type '" + type + "' (float, int, bool or trigger)");
}

AnimatorConditionMode parseConditionMode(const std::string& mode, const std::string& where) {
    if (mode == "greater") return AnimatorConditionMode::Greater;
    if (mode == "less") return AnimatorConditionMode::Less;
    if (mode == "equals") return AnimatorConditionMode::Equals;
    if (mode == "notEquals") return AnimatorConditionMode::NotEquals;
    if (mode == "if") return AnimatorConditionMode::If;
    if (mode == "ifNot") return AnimatorConditionMode::IfNot;
    FailAsset(where + ".mode", "unknown mode '" + mode + "' (greater, less, equals, notEquals, if or ifNot)");
}

// Keeps conditions in line with how the animator evaluates them: it reads the equality and if
// modes from the integer values, so a float may only use greater and less. A trigger can be tested
// for being set, not for being unset.
bool modeFitsType(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
        case AnimatorParameterType::Int:
            return mode != AnimatorConditionMode::If && mode != AnimatorConditionMode::IfNot;
        case AnimatorParameterType::Bool:
            return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
        case AnimatorParameterType::Trigger:
            return mode == AnimatorConditionMode::If;
    }
    return false;
}

// Stands in for a state without a clip. The length is 1 and not 0 because the animator divides by
// it; at speed 1 an exit time of 0.5 then means half a second.
std::shared_ptr<const AnimationClip> emptyClip(const std::string& name) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = 1.0f;
    return clip;
}

void parseParameters(const Json& doc, AnimatorController& c) {
    const Json* all = FindMember(doc, "parameters");
    // The list is optional; a controller without parameters can still move on by exit times.
    if (!all) return;
    detail::RequireArray(*all, "parameters");
    for (std::size_t i = 0; i < all->size(); ++i) {
        std::string at = indexed("parameters", i);
        const Json& p = detail::RequireObject((*all)[i], at);
        AnimatorParameter param;
        param.name = detail::ReadString(p, "name", at);
        if (param.name.empty()) FailAsset(at + ".name", "is empty");
        if (c.FindParameter(param.name) >= 0) FailAsset(at, "parameter '" + param.name + "' is defined twice");
        param.type = parseParameterType(detail::ReadString(p, "type", at), at);
        switch (param.type) {
            case AnimatorParameterType::Float:
                param.defaultFloat = detail::ReadFloat(p, "default", at, 0.0f);
                break;
            case AnimatorParameterType::Int: {
                float v = detail::ReadFloat(p, "default", at, 0.0f);
                if (v != static_cast<float>(static_cast<int>(v)) || v < -2.0e9f || v > 2.0e9f)
                    FailAsset(at + ".default", "expected a whole number");
                param.defaultInt = static_cast<int>(v);
                break;
            }
            case AnimatorParameterType::Bool:
                param.defaultBool = detail::ReadBool(p, "default", at, false);
                break;
            case AnimatorParameterType::Trigger:
                if (FindMember(p, "default")) FailAsset(at + ".default", "a trigger has no default");
                break;
        }
        c.parameters.push_back(std::move(param));
        // Done after each entry, so the duplicate check of the next one already finds this name.
        c.RebuildIndex();
    }
}

// A clip name is looked up among the document's own clips first and then through the resolver, so
// an inline clip hides one of the same name from outside. Without either, the name is an error.
void parseStates(const Json& doc, AnimatorController& c, const Json* inlineClips,
                 const AnimatorController::ClipResolver& resolver) {
    const Json* all = FindMember(doc, "states");
    if (!all) FailAsset("states", "missing");
    detail::RequireArray(*all, "states");
    if (all->empty()) FailAsset("states", "a controller needs at least one state");
    for (std::size_t i = 0; i < all->size(); ++i) {
        std::string at = indexed("states", i);
        const Json& s = detail::RequireObject((*all)[i], at);
        AnimatorState state;
        state.name = detail::ReadString(s, "name", at);
        if (state.name.empty() || state.name == kAnyState)
            FailAsset(at + ".name", "'" + state.name + "' cannot name a state");
        if (c.FindState(state.name) >= 0) FailAsset(at, "state '" + state.name + "' is defined twice");
        state.speed = detail::ReadFloat(s, "speed", at, 1.0f);
        // Zero is allowed and holds the state at its time. With negative speeds refused here, and
        // the animator's step cut off at 0, time in a state does not run backwards.
        if (state.speed < 0.0f) FailAsset(at + ".speed", "states cannot play backwards");
        state.loop = detail::ReadBool(s, "loop", at, false);
        std::string clipName = detail::ReadString(s, "clip", at, std::string());
        if (clipName.empty()) {
            state.clip = emptyClip(state.name);
        } else if (const Json* clipDoc = inlineClips ? FindMember(*inlineClips, clipName.c_str()) : nullptr) {
            // Parsed anew for each state that names it, so two states using one inline clip get
            // separate clip objects.
            state.clip = std::make_shared<const AnimationClip>(detail::ParseClip(*clipDoc, clipName));
        } else if (resolver) {
            AssetLoadResult<AnimationClip> loaded = resolver(clipName);
            // The resolver reports failure in its result; it is raised here so that the message
            // also names the state.
            if (!loaded) FailAsset(at + ".clip", loaded.error);
            state.clip = loaded.asset;
        } else {
            FailAsset(at + ".clip", "no clip named '" + clipName + "'");
        }
        c.states.push_back(std::move(state));
        // Besides the name lookup, this gives the new state its own, still empty, transition list.
        c.RebuildIndex();
    }
}

// Returns a valid index or fails with the key in the position, such as "transitions[0].to".
int stateIndex(const AnimatorController& c, const Json& t, const char* key, const std::string& at) {
    std::string name = detail::ReadString(t, key, at);
    int index = c.FindState(name);
    if (index < 0) FailAsset(at + "." + key, "no state named '" + name + "'");
    return index;
}

AnimatorCondition parseCondition(const AnimatorController& c, const Json& j, const std::string& at) {
    detail::RequireObject(j, at);
    AnimatorCondition cond;
    std::string paramName = detail::ReadString(j, "parameter", at);
    // The index is stored in place of the name, so parameters must not be reordered after this
    // point.
    cond.parameter = c.FindParameter(paramName);
    if (cond.parameter < 0) FailAsset(at + ".parameter", "no parameter named '" + paramName + "'");
    const AnimatorParameter& param = c.parameters[static_cast<std::size_t>(cond.parameter)];
    std::string mode = detail::ReadString(j, "mode", at);
    cond.mode = parseConditionMode(mode, at);
    if (!modeFitsType(cond.mode, param.type))
        FailAsset(at + ".mode",
                  "'" + mode + "' does not apply to the " + ParameterTypeName(param.type) + " '" + paramName + "'");
    // The if modes test just set or unset, so a threshold is neither read nor required for them.
    // The other modes pass no fallback to the read.
    bool needsThreshold = cond.mode != AnimatorConditionMode::If && cond.mode != AnimatorConditionMode::IfNot;
    cond.threshold = needsThreshold ? detail::ReadFloat(j, "threshold", at) : 0.0f;
    return cond;
}

void parseTransitions(const Json& doc, AnimatorController& c) {
    // One list per state, made before the early return, because the animator indexes this by its
    // current state even when there are no transitions.
    c.stateTransitions.assign(c.states.size(), {});
    const Json* all = FindMember(doc, "transitions");
    if (!all) return;
    detail::RequireArray(*all, "transitions");
    for (std::size_t i = 0; i < all->size(); ++i) {
        std::string at = indexed("transitions", i);
        const Json& t = detail::RequireObject((*all)[i], at);
        AnimatorTransition tr;
        bool fromAny = detail::ReadString(t, "from", at) == kAnyState;
        // A transition from any state has no source index, so -1 marks it; it must not be used to
        // index stateTransitions.
        tr.from = fromAny ? -1 : stateIndex(c, t, "from", at);
        tr.to = stateIndex(c, t, "to", at);
        if (const Json* conds = FindMember(t, "conditions")) {
            detail::RequireArray(*conds, at + ".conditions");
            for (std::size_t k = 0; k < conds->size(); ++k)
                tr.conditions.push_back(parseCondition(c, (*conds)[k], at + indexed(".conditions", k)));
        }
        // The presence of the key decides, not its value, so an exit time of 0 still counts. The
        // fallback of 1 below has no effect, since the animator looks at the flag first.
        tr.hasExitTime = FindMember(t, "exitTime") != nullptr;
        tr.exitTime = detail::ReadFloat(t, "exitTime", at, 1.0f);
        if (tr.exitTime < 0.0f) FailAsset(at + ".exitTime", "cannot be negative");
        tr.duration = detail::ReadFloat(t, "duration", at, 0.0f);
        // Zero is valid and means a cut without a blend.
        if (tr.duration < 0.0f) FailAsset(at + ".duration", "cannot be negative");
        tr.canTransitionToSelf = detail::ReadBool(t, "canTransitionToSelf", at, false);
        // The animator reads this flag only for transitions from any state, so elsewhere it is
        // refused, not silently ignored.
        if (!fromAny && FindMember(t, "canTransitionToSelf"))
            FailAsset(at + ".canTransitionToSelf", "applies to transitions from any state (\"*\") only");
        // Without either guard the transition would be taken on every frame.
        if (tr.conditions.empty() && !tr.hasExitTime) FailAsset(at, "needs conditions or an exit time");
        // An exit time alone would pull the animator out of whatever state it is in as soon as
        // that time was reached.
        if (fromAny && tr.conditions.empty()) FailAsset(at, "a transition from any state needs conditions");
        // Appending keeps document order, and that order is the priority: the animator takes the
        // first transition in a list that applies.
        if (fromAny)
            c.anyStateTransitions.push_back(std::move(tr));
        else
            c.stateTransitions[static_cast<std::size_t>(tr.from)].push_back(std::move(tr));
    }
}

AnimatorController parseController(const Json& doc, const AnimatorController::ClipResolver& resolver) {
    AnimatorController c;
    c.name = detail::ReadString(doc, "name", "", std::string());
    const Json* inlineClips = FindMember(doc, "clips");
    if (inlineClips) detail::RequireObject(*inlineClips, "clips");
    parseParameters(doc, c);
    parseStates(doc, c, inlineClips, resolver);
    // Can be resolved only once the states exist. Without the key the member keeps its initial
    // value.
    if (FindMember(doc, "defaultState")) c.defaultState = stateIndex(c, doc, "defaultState", "");
    parseTransitions(doc, c);
    return c;
}

}  // namespace

const char* ParameterTypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// Returns -1 for an unknown name; callers must check before using the result as an index.
int AnimatorController::FindParameter(const std::string& parameterName) const {
    auto it = parameterIndex_.find(parameterName);
    return it == parameterIndex_.end() ? -1 : it->second;
}

int AnimatorController::FindState(const std::string& stateName) const {
    auto it = stateIndex_.find(stateName);
    return it == stateIndex_.end() ? -1 : it->second;
}

// Has to run after parameters or states change, or lookups by name return stale indices. If a name
// occurs twice, emplace keeps the first.
void AnimatorController::RebuildIndex() {
    parameterIndex_.clear();
    stateIndex_.clear();
    for (std::size_t i = 0; i < parameters.size(); ++i)
        parameterIndex_.emplace(parameters[i].name, static_cast<int>(i));
    for (std::size_t i = 0; i < states.size(); ++i) stateIndex_.emplace(states[i].name, static_cast<int>(i));
    // Only grows the list, so transitions already stored are kept.
    if (stateTransitions.size() < states.size()) stateTransitions.resize(states.size());
}

AssetLoadResult<AnimatorController> AnimatorController::FromJson(const std::string& text,
                                                                 const ClipResolver& resolver) {
    std::string label = "controller";
    try {
        Json doc = detail::ParseDocument(text, "controller document");
        // The name is picked out before the real parsing so that errors found there can say which
        // controller they belong to. A name that is not a string is passed over here.
        if (const Json* n = FindMember(doc, "name"); n && n->is_string())
            label = "controller '" + n->get<std::string>() + "'";
        return AssetLoadResult<AnimatorController>::Success(parseController(doc, resolver));
    } catch (const detail::AssetError& e) {
        std::string message = e.what();
        // rfind at position 0 tests for a prefix; a message that already starts with "controller"
        // is not labelled a second time.
        bool labelled = message.rfind("controller", 0) == 0;
        // Exceptions of other kinds, such as those of the JSON library, are caught below, so a bad
        // document comes back as a failure result.
        return AssetLoadResult<AnimatorController>::Failure(labelled ? message : label + ": " + message);
    } catch (const std::exception& e) {
        return AssetLoadResult<AnimatorController>::Failure(label + " could not be read: " + e.what());
    }
}

AssetLoadResult<AnimatorController> AnimatorController::LoadFile(const std::filesystem::path& file,
                                                                 const std::filesystem::path& clipFolder) {
    std::string error;
    auto text = detail::ReadTextFile(file, error);
    if (!text) return AssetLoadResult<AnimatorController>::Failure("controller: " + error);
    // Captures the folder by value, so the resolver does not depend on the caller's path object.
    ClipResolver fromFolder = [clipFolder](const std::string& clipName) {
        // Clip names come from the document; keep them inside the clip folder.
        if (!detail::IsPlainAssetName(clipName))
            return AssetLoadResult<AnimationClip>::Failure("clip name '" + clipName + "' is not a plain file name");
        return AnimationClip::LoadFile(clipFolder / (clipName + ".json"));
    };
    // A clip that fails to load fails the whole controller. The file name is then put in front of
    // the message, since FromJson sees just the text.
    auto result = FromJson(*text, fromFolder);
    if (!result) result.error = file.filename().string() + ": " + result.error;
    return result;
}

AssetLoadResult<AnimatorController> AnimatorController::Load(const std::string& controllerName) {
    // Checked before the name becomes part of a path. The name "hero" then leads to
    // anim/controllers/hero.json under the data path, with its clips taken from anim/clips.
    if (!detail::IsPlainAssetName(controllerName))
        return AssetLoadResult<AnimatorController>::Failure("controller name '" + controllerName +
                                                            "' is not a plain file name");
    std::filesystem::path anim = std::filesystem::path(Application::dataPath) / "anim";
    return LoadFile(anim / "controllers" / (controllerName + ".json"), anim / "clips");
}

}  // namespace engine
