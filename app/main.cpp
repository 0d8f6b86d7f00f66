/*
 * Runs the application object's InitInstance and returns its result as the exit code.
 */
#include "app/KestrovaApp.h"

int main(int argc, char** argv) {
    kestrova::CMFCKestrovaApp application;
    return application.InitInstance(argc, argv);
}
