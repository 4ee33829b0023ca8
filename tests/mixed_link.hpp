// The two halves of the mixed link (mixed_link_half.cpp): dayNumber of the
// first of `month` 2000, called from an object with the checks and from one
// without.
#pragma once

long long dayNumberWithChecks(int month);
long long dayNumberWithoutChecks(int month);
