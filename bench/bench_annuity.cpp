#include <benchmark/benchmark.h>

#include "core/annuity.h"
