#pragma once

// Number text: reading a cell share from a field's text, and the general and index texts that
// write numbers. Their failures are in failure.h.
#include "leukogram/failure.h"
#include "leukogram/general_text.h"
#include "leukogram/index_text.h"
#include "leukogram/read_share.h"
