#pragma once

// The context and DC current on this thread, as WGL reports them.

#include <GL/wglew.h>

// Called before a context is deleted: when it is current here, none is afterwards.
void ForgetCurrentContext(HGLRC context);
