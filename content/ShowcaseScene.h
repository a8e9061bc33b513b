// A small scene that shows the presentation layer at work until the game's own scenes exist: a
// lit floor, primitives with shadows, an animated sprite-sheet banner, a title and a button that
// reacts to clicks.
#pragma once

namespace content {

// Builds the scene into the active scene (a build-list builder).
void BuildShowcaseScene();

}  // namespace content
