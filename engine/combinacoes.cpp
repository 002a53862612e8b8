#include "combinacoes.h"
