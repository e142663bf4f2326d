// The program's entry point; the command line and main loop arrive with the engine glue.
int main() { return 0; }
