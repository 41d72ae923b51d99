// What a process that holds a wallet's secrets in memory does first: it
// writes no core file and lets no other process of the same user read its
// memory or attach a debugger to it.
#pragma once

// Sets the process not dumpable (which also closes /proc/PID/mem and ptrace
// to other processes of the user) and its core file size limit to zero.
// True when both took effect.
bool hardenProcess();
