// A library loaded by the loader's tests: one export that answers from its arguments.
#include <string>

extern "C" __attribute__((visibility("default"))) const char* junta(const char* a, const char* b) {
    static std::string resposta;
    resposta = std::string(a) + "+" + b;
    return resposta.c_str();
}
