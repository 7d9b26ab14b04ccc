// Holds the program's compiled-in resources (see CMakeLists.txt); nothing else lives here.
