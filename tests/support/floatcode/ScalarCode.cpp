// Single precision in SSE registers, in x87 ones where the target has no SSE, or by calls of the
// compiler's runtime where the target is told to use integer registers only.
float ScaleSingle(float value, float factor) { return value * factor; }
