/* Public interface of the Torvi10CE engine: analysis of a single pile or
 * drilled shaft under lateral and axial load by the p-y method.
 *
 * The engine reads the control file NAMES.DAT in the working directory (lines
 * 1 to 4: the input file, the output report, the plot file and the
 * run-message file, at most 256 characters each), runs one complete analysis
 * and returns its status:
 *
 *      0        the analysis ended normally
 *     99        wrong interface version; nothing was done
 *    100 + N    input data error No. N
 *    200 + N    runtime error No. N
 *    999        internal error of the soil-property lookups
 *   -500        at least one load case has no solution
 *   -300        more than one kind of warning was reported
 *   -N          warning N was the only kind of warning reported
 *
 * One call at a time: the run state is process-wide (calls from several
 * threads are serialised).
 */
#ifndef TORVI_H
#define TORVI_H

#include <stdint.h>

/* The interface version LGO expects as its first argument. */
#define TORVI_INTERFACE_VERSION 10008

/* decimal_mode 2 writes real numbers of the report and the run-message file
 * with a decimal comma; any other value with a decimal point. */
#define TORVI_DECIMAL_POINT 1
#define TORVI_DECIMAL_COMMA 2

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
__attribute__((visibility("default")))
#endif
int32_t LGO(int32_t version, int32_t decimal_mode);

#ifdef __cplusplus
}
#endif

#endif /* TORVI_H */
