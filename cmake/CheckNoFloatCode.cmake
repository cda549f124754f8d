# Fails when the disassembly of LIBRARY holds an x87, SSE or AVX floating-point instruction, or
# calls the compiler runtime's floating-point routines (which g++ for 32-bit x86 calls instead of
# x87 instructions under -mgeneral-regs-only).
# cmake -DOBJDUMP=objdump -DLIBRARY=libvermora_zloat.a -P CheckNoFloatCode.cmake
execute_process(COMMAND ${OBJDUMP} -dr --no-show-raw-insn ${LIBRARY}
    OUTPUT_VARIABLE disassembly RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${OBJDUMP} could not read ${LIBRARY}")
endif()
string(REGEX MATCH "\n[^\n]*<[^>\n]+>:\n" anyFunction "${disassembly}")
if(NOT anyFunction)
    message(FATAL_ERROR "${LIBRARY} holds no code to check")
endif()
# Floating-point arithmetic, comparisons, conversions and moves of scalars (integer SIMD on xmm
# registers is allowed), and every x87 instruction.
set(floatInstruction
    "\t(v?(add|sub|mul|div|sqrt|min|max|round|rcp|rsqrt|cmp|and|andn|or|xor|hadd|hsub|dp|blend|shuf|unpck[hl])(ss|sd|ps|pd)|v?u?comis[sd]|v?cvt[a-z0-9]+|v?mov(ss|aps|apd|ups|upd|hps|lps|hpd|lpd|shdup|sldup|ddup)|v?movsd[ ]+[^\n]*%xmm|vfn?m(add|sub)[a-z0-9]*|f(ld|st|stp|add|addp|sub|subp|subr|mul|mulp|div|divp|divr|sqrt|ild|ist|istp|isttp|abs|chs|com|comp|ucom|ucomi|comi|xch|rndint|scale|prem|sin|cos|ptan|patan|ldz|ld1|yl2x|2xm1|xam|tst|init|ninit|nstcw|ldcw|nstsw|cmov)[a-z0-9]*)[ \n]")
string(REGEX MATCH "[^\n]*${floatInstruction}[^\n]*" found "${disassembly}")
if(found)
    message(FATAL_ERROR "floating-point instruction in ${LIBRARY}:\n${found}")
endif()
# The runtime's names carry the float mode: sf, df, xf, tf, hf, bf, or sc, dc, xc, tc for complex.
set(floatRoutine
    "[ \t]R_[A-Z0-9_]+\t__(add|sub|mul|div|neg|cmp|unord|eq|ne|lt|le|gt|ge|powi|float[a-z]*|fix[a-z]*|extend|trunc)[sdxthb][fc][a-z0-9]*[^a-z0-9_]")
string(REGEX MATCH "[^\n]*${floatRoutine}[^\n]*" found "${disassembly}")
if(found)
    message(FATAL_ERROR "floating-point routine called in ${LIBRARY}:\n${found}")
endif()
message(STATUS "${LIBRARY}: no floating-point instruction")
