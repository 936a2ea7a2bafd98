#pragma once
// The program entry: start-up initialisation, the forms, the message loop.
int ProgramMain(int argc, char** argv);
