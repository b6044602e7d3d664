#pragma once
// Start-up from the renderer. The engine's Java renderer class is
// org.tumbleroo.engine.EngineRenderer, whose `native void nativeInit(int width, int height)`
// binds to the exported symbol Java_org_tumbleroo_engine_EngineRenderer_nativeInit.

// The first call (no GL view yet) sets up the view at the 480 × 320 design size and runs the
// application; a later call (a recreated surface) reloads the textures and resets GL defaults.
// width and height are the surface size in pixels.
void tumblerooNativeInit(int width, int height);
