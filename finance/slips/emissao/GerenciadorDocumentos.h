#pragma once
// The e-document manager window as slip generation sees it: whether it is there and which tab
// shows, and its progress log. No manager is set until that window is built; tests set one.
#include <string>

namespace boleto {

enum class CorLog { Normal, Vermelho, Azul, Verde };

class GerenciadorDocumentos {
public:
    virtual ~GerenciadorDocumentos() = default;
    virtual bool Exibindo() const = 0;
    virtual bool AbaNFeVisivel() const = 0;
    virtual bool AbaNFSeVisivel() const = 0;
    virtual void ExibirLog(const std::string& texto, CorLog cor) = 0;
};

// The manager of the module, or nullptr when it does not exist.
GerenciadorDocumentos* GerenciadorEDoc();
void DefineGerenciadorEDoc(GerenciadorDocumentos* gerenciador);

}  // namespace boleto
