// The program that carries the precompiled header of the headers the test
// programs share (tests/CMakeLists.txt); it runs no test of its own.
int main() {
    return 0;
}
