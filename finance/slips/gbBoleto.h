#pragma once
// The printed slip: one A4 page of banded report with the delivery receipt, the payer's
// receipt, the registration sheet and the compensation slip with its barcode.
#include <memory>
#include <string>
#include <vector>

#include "finance/slips/gbCobranca.h"
#include "platform/print/Report.h"

// The standard layout; the variants below change texts and boxes of some banks.
class TBoleto : public print::Report {
public:
    TBoleto();
    ~TBoleto();
    // Fills every band from the title; instrucoes receives the instruction lines as printed.
    // Filling again starts from the layout as it was built, so one layout serves many titles.
    void Preencher(TgbTitulo& titulo, core::StringList& instrucoes);

protected:
    enum class Variante { Padrao, Caixa, Banestes, SemRegistro };
    TBoleto(const char* nome, Variante variante);

private:
    struct Bandas;
    struct Estado;
    void Monta();
    void Guarda();
    void Restaura();
    Variante variante_;
    std::vector<Estado> estado_;  // the elements as built, kept at the first fill
    bool preenchido_ = false;
    print::ReportBand* entrega_ = nullptr;
    print::ReportBand* recibo_ = nullptr;
    print::ReportBand* ficha_ = nullptr;
    print::ReportBand* compensacao_ = nullptr;
};

class TBoleto104 : public TBoleto {
public:
    TBoleto104() : TBoleto("TBoleto104", Variante::Caixa) {}
};

class TBoleto021 : public TBoleto {
public:
    TBoleto021() : TBoleto("TBoleto021", Variante::Banestes) {}
};

class TBoletoSemRegistro : public TBoleto {
public:
    TBoletoSemRegistro() : TBoleto("TBoletoSemRegistro", Variante::SemRegistro) {}
};

// Picks the layout of the title's bank and fills it (a new layout on every call).
std::unique_ptr<TBoleto> MontarBoleto(TgbTitulo& titulo, core::StringList& instrucoes);

// Slips of many titles in one run: builds each bank layout once and fills it again for every
// title, which prints the same as a new layout per title. The layout returned is valid until
// the next call.
class TMontadorBoletos {
public:
    TBoleto& Montar(TgbTitulo& titulo, core::StringList& instrucoes);

private:
    std::vector<std::unique_ptr<TBoleto>> layouts_;
};

// Bank logos are resources the installation provides (PNG or JPEG); a bank without one
// prints its name in the bank box.
void RegistrarLogotipoBanco(const std::string& codigo, std::vector<unsigned char> imagem);

// Where Visualizar sends the prepared slip; by default it is written to a PDF in the
// temporary folder and opened with the desktop's viewer.
using TVisualizadorBoleto = std::function<void(const print::Document&)>;
void DefinirVisualizadorBoleto(TVisualizadorBoleto visualizador);  // empty restores the default
