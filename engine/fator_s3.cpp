#include "fator_s3.h"
