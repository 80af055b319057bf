#pragma once

#include <QString>

// The project's script procedures from Config\Procedures, deciphered when
// Config\More says "ProcEncr" = 1; lines joined by CR LF. "" when the file is
// missing, and "" after an error box when it cannot be read.
QString LoadProcedures();
