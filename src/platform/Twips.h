#pragma once
// Screen pixels and twips: 15 twips per pixel in both directions, the scale of
// the controls' twips mode.
constexpr int kTwipsPerPixel = 15;
