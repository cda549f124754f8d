#pragma once

#include "bass.h"

// Test hooks of the audio layer.

// While set, BASS_Init opens no output device: nothing is mixed but by BassTesting_Mix.
void BassTesting_SetNoDevice(bool noDevice);
// Mixes frames stereo float frames (left, right) into out, synchronously, as the device would.
void BassTesting_Mix(float* out, DWORD frames);
// Makes every later BASS_Init fail with BASS_ERROR_DEVICE while set.
void BassTesting_SetInitFailure(bool fail);
