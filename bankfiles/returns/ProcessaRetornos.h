#pragma once
// The return readers of bankdesk: each takes the host's return window by reference, reads
// the file named in its Edit2 and fills the window. A remittance file given to a reader
// that checks for one is refused with a warning and the silent abort; a field that does not
// convert ends the run with core::ConvertError naming the line.
class TF_Processar_Retorno;

void ProcessarRetornoCNAB240(TF_Processar_Retorno*& janela);
void ProcessarRetornoBrasil(TF_Processar_Retorno*& janela);
void ProcessarRetornoBradescoCNAB240(TF_Processar_Retorno*& janela);
void ProcessarRetornoREAL(TF_Processar_Retorno*& janela);
void ProcessarRetornoItau(TF_Processar_Retorno*& janela);
void ProcessarRetornoSantander(TF_Processar_Retorno*& janela);
void ProcessarRetornoHSBC(TF_Processar_Retorno*& janela);
void ProcessarRetornoBradesco(TF_Processar_Retorno*& janela);
void ProcessarRetornoUnibanco(TF_Processar_Retorno*& janela);
void ProcessarRetornoSafra(TF_Processar_Retorno*& janela);
