#pragma once

namespace soap {

// The base of every data class a binding declares (and of the XML Schema value objects). A data class adds
// members and, where it owns objects, a destructor that frees them; it is never copied, because it owns
// what its object members point to.
//
//     auto* carga = new freight::WebService_Carga::Protocolos;
//     carga->setprotocoloIntegracaoCarga(42);   // the setter marks the member present
//     delete carga;                             // frees whatever the object owns
class TRemotable {
public:
    TRemotable() = default;
    virtual ~TRemotable() = default;
    TRemotable(const TRemotable&) = delete;
    TRemotable& operator=(const TRemotable&) = delete;
};

}  // namespace soap
