// Extended precision is x87 arithmetic on every x86 target.
long double ScaleExtended(long double value, long double factor) { return value * factor; }
