/*
 * Holds the one shared table, built with its do-nothing defaults on first use.
 */
#include "shell/Upcalls.h"

Upcalls& Upcalls::Get() {
    static Upcalls upcalls;
    return upcalls;
}
