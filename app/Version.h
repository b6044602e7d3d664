#pragma once
// The project's one version number (CMake's project(VERSION)), as "MAJOR.MINOR.PATCH": what the
// programs' --version, the page's console line, the package and the site's file names show.
const char* tumblerooVersion();
