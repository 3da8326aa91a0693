#pragma once
// The statements of the CT-e text, one per group: each selects the group's tags under their TX2
// names (an unquoted alias is reported upper-case) and ends with a key or a 0 that is not written.
namespace transporte::cte_tx2_sql {

extern const char* const kTagsCTe;
extern const char* const kInfNFe;
extern const char* const kInfOutros;
extern const char* const kCompPrest;
extern const char* const kCarga;
extern const char* const kSeguro;
extern const char* const kDocAnteriorEmissor;
extern const char* const kDocAnterior;
extern const char* const kDocMultimodal;
extern const char* const kComplemento;
extern const char* const kComplementoCompPrest;
extern const char* const kValePedagio;
extern const char* const kVeiculos;
extern const char* const kMotoristas;

}  // namespace transporte::cte_tx2_sql
