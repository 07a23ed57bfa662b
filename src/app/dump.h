// Every subsystem's dump fields, collected in one fixed order.
#pragma once
#include "core/dump.h"

void dump_collect(DumpSink& sink);
