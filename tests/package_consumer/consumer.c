/* A C program of a user of the installed engine.  It calls LGO once with an
 * interface version it does not have (the call must return 99 and do
 * nothing), then runs the analysis named by NAMES.DAT in the current folder
 * and prints its status.  Exit 0 when the first call returned 99. */
#include <stdio.h>
#include <torvi.h>

int main(void) {
    const int32_t refused = LGO(TORVI_INTERFACE_VERSION + 1, TORVI_DECIMAL_POINT);
    if (refused != 99) {
        fprintf(stderr, "LGO with a wrong interface version returned %d, not 99\n", (int)refused);
        return 1;
    }
    printf("Status %d\n", (int)LGO(TORVI_INTERFACE_VERSION, TORVI_DECIMAL_POINT));
    return 0;
}
